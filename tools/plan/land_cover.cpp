/*
 * Decides what covers a point of ground from its height, slope, noise and the plan. CoverAt tries
 * its cases in order and the first match wins, so fields and woods get only what the others leave.
 * FieldAt and Woodedness share the farmland noise, which thins the woods where fields are likely.
 */
#include "plan/land_cover.h"

#include "plan/noise.h"

namespace Velmora::Plan {
namespace {

constexpr Vec2 kFieldSize{128, 96};
constexpr float kBeachTop = 1.75f;  // Metres above the sea.
constexpr float kCliffSlope = 0.52f;
constexpr float kFarmlandTop = 205;
constexpr float kTreeLine = 352;
constexpr float kSnowLine = 388;
constexpr float kHeadland = 7;  // Metres of grass between a field and a road or a yard.
constexpr int kCropCount = 5;

float Farmland(Vec2 point) { return Noise(point, 800, 20) + 0.05f; }

}  // namespace

float Woodedness(Vec3 ground) {
  const Vec2 point = Flat(ground);
  // Adds up to 1 by 230 m, then takes off 3 across the tree line, leaving -2 above 377 m.
  const float upland =
      glm::smoothstep(190.0f, 230.0f, ground.y) - 3 * glm::smoothstep(kTreeLine - 25, kTreeLine + 25, ground.y);
  return Noise(point, 260, 21, 3) - 0.2f + 0.3f * upland - 0.5f * std::max(Farmland(point), 0.0f);
}

std::optional<Field> FieldAt(const WorldPlan& plan, Vec2 point) {
  const int row = static_cast<int>(std::floor(point.y / kFieldSize.y));
  // Odd rows shift by half a field, like bricks: (70, 100) falls in row 1, column 0, centred on
  // (128, 144).
  const float shift = row % 2 ? kFieldSize.x / 2 : 0;
  const int column = static_cast<int>(std::floor((point.x - shift) / kFieldSize.x));
  const Vec2 centre = (Vec2(column, row) + 0.5f) * kFieldSize + Vec2(shift, 0);
  const uint32_t seed = Hash(column, row, 22);
  // Judged at the centre, so that a whole cell agrees on having a field.
  if (Farmland(centre) < 0.1f || seed % 5 == 0) return std::nullopt;
  const float height = plan.relief.Height(centre);
  if (height > kFarmlandTop || height < plan.relief.SeaLevel() + 4) return std::nullopt;
  // The 4 m trimmed from each side leaves 8 m of grass between neighbours. Crop 0 comes up twice
  // as often, as remainders 0 and 5 both give it.
  return Field{
      {centre, kFieldSize * 0.5f - 4.0f}, static_cast<Crop>((seed >> 8) % (kCropCount + 1) % kCropCount), seed};
}

Cover CoverAt(const WorldPlan& plan, Vec3 ground, float slope) {
  const Vec2 point = Flat(ground);
  const float aboveSea = ground.y - plan.relief.SeaLevel();
  if (aboveSea < 0) return Cover::Sea;
  if (aboveSea < kBeachTop && plan.relief.Inland(point) < 60) return Cover::Sand;

  const float settlement = plan.DistanceToSettlement(point);
  if (settlement < 2) {
    for (const Place& place : plan.places) {
      if (place.kind == PlaceKind::Plot && place.ground.Distance(point) < 2) return Cover::Gravel;
    }
  }
  if (ground.y + 14 * Noise(point, 40, 23) > kSnowLine && slope < 1.2f * kCliffSlope) return Cover::Snow;
  // The slope that bares rock falls from 0.52 to 0.22 towards the snow line; snow is tested first,
  // or it would lose those slopes.
  if (slope > kCliffSlope - 0.3f * glm::smoothstep(kTreeLine - 30, kSnowLine, ground.y)) return Cover::Rock;
  if (settlement < 3 * kHeadland || plan.roads.Clearance(point) < kHeadland) return Cover::Meadow;
  if (const auto field = FieldAt(plan, point)) return field->area.Contains(point) ? Cover::Field : Cover::Meadow;
  return Woodedness(ground) > 0 ? Cover::Forest : Cover::Meadow;
}

}  // namespace Velmora::Plan
