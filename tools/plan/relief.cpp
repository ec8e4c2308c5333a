/*
 * Works out the height of the ground afresh for each point. The distance from the coast gives the
 * basic profile, noise and hills build on it inland, and the terraces then pull the result toward
 * their own levels in the order they were added.
 */
#include "plan/relief.h"

#include <algorithm>
#include <limits>

#include "plan/noise.h"

namespace Velmora::Plan {
namespace {

constexpr float kShoreSlope = 0.055f;
constexpr float kBeachWidth = 36;
constexpr float kCoastRipple = 16;  // Metres by which the water line wanders from the drawn coast.
constexpr float kUplandDistance = 520;
constexpr float kUplandHeight = 21;
constexpr float kRollingHeight = 21;
constexpr float kCragShare = 0.16f;  // Of a hill's height that is ridges and gullies.

// Replaces each corner by two points: an edge from 0 to 40 keeps only 10 and 30.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& outline) {
  std::vector<Vec2> rounded;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 next = outline[(i + 1) % outline.size()];
    rounded.push_back(glm::mix(outline[i], next, 0.25f));
    rounded.push_back(glm::mix(outline[i], next, 0.75f));
  }
  return rounded;
}

}  // namespace

Relief::Relief(float seaLevel, const std::vector<Coast>& coasts, std::vector<Hill> hills)
    : _seaLevel(seaLevel), _hills(std::move(hills)) {
  for (const Coast& coast : coasts) _coasts.push_back(CutCorners(coast));
}

float Relief::Inland(Vec2 point) const {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  for (const Coast& coast : _coasts) {
    Vec2 from = coast.back();
    for (const Vec2& to : coast) {
      const float t = NearestOnSegment(point, from, to);
      const float x = from.x + (to.x - from.x) * t - point.x;
      const float z = from.y + (to.y - from.y) * t - point.y;
      // Compares squared distances, so a single root at the end is enough.
      nearest = std::min(nearest, x * x + z * z);
      // Each edge crossed by a ray toward greater x flips the flag. Level edges fail the first
      // test, which also prevents a division by zero. Sharing the flag among coasts turns an
      // outline within another into water.
      if ((from.y > point.y) != (to.y > point.y) &&
          point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) {
        inside = !inside;
      }
      from = to;
    }
  }
  return std::sqrt(nearest) * (inside ? 1.0f : -1.0f) + kCoastRipple * Noise(point, 170, 1, 2);
}

float Relief::NaturalHeight(Vec2 point, float inland) const {
  // The bed steepens outward: 6.6 m deep at 60 m, and at the full 12 m before 120 m.
  if (inland < 0) return _seaLevel + std::max(inland * kShoreSlope * (1 - inland / 60), -kSeaDepth);

  float height = _seaLevel + std::min(inland, kBeachWidth) * kShoreSlope;
  // Ranges from 0 to 42, so it never lowers the land.
  const float rolling = kUplandHeight + kRollingHeight * Noise(point, 420, 2, 3);
  height += rolling * glm::smoothstep(kBeachWidth, kUplandDistance, inland);
  height += (1 + Noise(point, 45, 3)) * 0.9f * glm::smoothstep(kBeachWidth, 3 * kBeachWidth, inland);

  float rise = 0;
  for (const Hill& hill : _hills) {
    const Vec2 offset = (point - hill.centre) / hill.radius;
    // Falls smoothly to nothing at the radius; halfway out, 0.75 squared leaves 56% of the height.
    const float closeness = 1 - glm::dot(offset, offset);
    if (closeness > 0) rise += hill.height * closeness * closeness;
  }
  if (rise > 0) rise *= 1 + kCragShare * (0.35f - std::abs(Noise(point, 190, 4, 4)));
  return height + rise * glm::smoothstep(kBeachWidth, kUplandDistance * 0.6f, inland);
}

float Relief::Height(Vec2 point) const {
  const float inland = Inland(point);
  float height = NaturalHeight(point, inland);
  for (const Terrace& terrace : _terraces) {
    const float distance = terrace.area.Distance(point);
    if (distance >= terrace.blend) continue;
    float weight = 1 - glm::smoothstep(0.0f, terrace.blend, distance);
    // Inside its area the terrace keeps full weight; only the blend around it fades toward the
    // shore.
    if (terrace.onLandOnly && distance > 0) weight *= glm::smoothstep(0.0f, kBeachWidth, inland);
    height += (terrace.level - height) * weight;
  }
  return height;
}

}  // namespace Velmora::Plan
