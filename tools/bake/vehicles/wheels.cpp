#include "bake/vehicles/wheels.h"

#include <map>

#include "bake/vehicles/drawing.h"

namespace Velmora::Bake {
namespace {

// Shared by tyre, bowl and rim ring so that their corners line up where they meet.
constexpr int kSides = 14;

// Draws about the y axis with the outer face up, at a rim radius of 1 and with that face at height 0.
class RimFace {
 public:
  explicit RimFace(MeshBuilder& rim) : _rim(rim) {}

  void Draw(RimStyle style, MeshBuilder& trim) {
    switch (style) {
      case RimStyle::Star: return Spokes(5, 0.2f, 0.12f, 0, 0.22f);
      case RimStyle::Classic: return Spokes(8, 0.11f, 0.13f, 0, 0.3f);
      case RimStyle::Turbine: return Spokes(11, 0.07f, 0.11f, 26, 0.3f);
      // Two sets swept in opposite directions cross each other. The second passes a hub radius of
      // 0, so the hub is not drawn twice; Blade does the same.
      case RimStyle::Lattice: Spokes(8, 0.04f, 0.04f, 32, 0.28f); return Spokes(8, 0.04f, 0.04f, -32, 0);
      case RimStyle::Blade: Spokes(5, 0.06f, 0.05f, 11, 0.2f); return Spokes(5, 0.06f, 0.05f, -11, 0);
      case RimStyle::Aero: return Spokes(5, 0.2f, 0.42f, 18, 0.3f);
      case RimStyle::Mud: return Spokes(6, 0.2f, 0.24f, 0, 0.36f);
      case RimStyle::Dish:
        // The move and scale come after the ring and apply to the spokes alone, sinking them into
        // the dish: their tips land at 0.93 * 0.7 = 0.65 from the centre and 0.106 deep, right on
        // the ring's slope.
        _rim.Lathe({{0.9f, 0}, {0.62f, -0.12f}}, kSides).Move({0, -0.1f, 0}).Scale({0.7f, 0.3f, 0.7f});
        return Spokes(6, 0.16f, 0.14f, 0, 0.3f);
      case RimStyle::Hubcap:
        _rim.Lathe({{0.9f, -0.04f}, {0.6f, -0.06f}}, kSides);
        trim.Paint(kChrome).Lathe({{0.62f, -0.06f}, {0.45f, 0.08f}, {0, 0.14f}}, kSides);
        return;
      case RimStyle::Steel:
        _rim.Lathe({{0.9f, -0.06f}, {0.42f, -0.06f}, {0.28f, 0.05f}, {0, 0.05f}}, 10);
        // Nothing is cut out: the holes are dark discs lying 0.02 above the flat of the rim.
        for (Vec3 hole : Circle({0, -0.04f, 0}, kUp, 0.64f, 6)) trim.Paint(kCavity).Disc(hole, kUp, 0.12f, 5);
        return;
      case RimStyle::None: return;
    }
  }

 private:
  void Spokes(int count, float hubHalfWidth, float tipHalfWidth, float sweepDegrees, float hubRadius) {
    constexpr float kDepth = 0.13f, kInner = 0.14f, kOuter = 0.93f;
    const Quat sweep = FromEuler(0, sweepDegrees, 0);
    for (int i = 0; i < count; ++i) {
      // Restores the transform at the end of each pass, so the angles do not add up.
      const auto scope = _rim.Push();
      _rim.Turn({0, 360.0f * i / count, 0});
      const Vec3 a(-hubHalfWidth, 0.03f, kInner), d(hubHalfWidth, 0.03f, kInner), down(0, -kDepth, 0);
      // Only the tips are swept, which makes the spoke lean. At 0.93 and slightly lowered, they
      // end beneath the rim's ring, which covers 0.87 to 1.
      const Vec3 b = sweep * Vec3(-tipHalfWidth, -0.02f, kOuter), c = sweep * Vec3(tipHalfWidth, -0.02f, kOuter);
      _rim.Quad(a, b, c, d);
      // Wide spokes get sides that taper from full depth at the hub to nothing at the tip. Styles
      // with more spokes go without, which saves triangles.
      if (count <= 6) _rim.Triangle(a, a + down, b).Triangle(d, c, d + down);
    }
    if (hubRadius > 0) _rim.Lathe({{hubRadius, 0.02f}, {0, 0.08f}}, 7);
  }

  MeshBuilder& _rim;
};

// Must run while the builder still measures in metres. Each block has one quad on the outer
// sidewall, 4 mm proud, and one over the tread as far as the wheel's middle.
void DrawTread(MeshBuilder& trim, const WheelShape& wheel) {
  for (int i = 0; i < kSides; ++i) {
    const auto scope = trim.Push();
    const float inner = wheel.radius * 0.8f, half = wheel.radius * 0.12f, face = wheel.width / 2 + 0.004f;
    trim.Turn({0, 360.0f * i / kSides, 0}).Paint(Shade(Palette::kRubber, 1.6f));
    trim.Quad({-half, face, inner}, {-half, face - 0.02f, wheel.radius * 0.99f},
              {half, face - 0.02f, wheel.radius * 0.99f}, {half, face, inner});
    trim.Quad({-half, face - 0.02f, wheel.radius * 0.99f}, {-half, 0, wheel.radius}, {half, 0, wheel.radius},
              {half, face - 0.02f, wheel.radius * 0.99f});
  }
}

}  // namespace

MeshData DrawWheel(const WheelShape& wheel) {
  const float half = wheel.width / 2, rimRadius = wheel.radius * wheel.rimShare;
  // For the steel set, with radius 0.33 and rim share 0.62, the rim is 0.205 and the shoulder
  // 0.28.
  const float shoulder = Lerp(rimRadius, wheel.radius, 0.6f);
  MeshBuilder rim, trim;
  for (MeshBuilder* layer : {&rim, &trim}) layer->Turn({0, 0, -90}).Smooth(true, 40);

  trim.Paint(Palette::kRubber)
      .Lathe({{0, -half},
              {wheel.radius, -half},
              {wheel.radius, half - 0.035f},
              {shoulder, half},
              {rimRadius, half - 0.012f}},
             kSides);
  if (wheel.style == RimStyle::Mud) DrawTread(trim, wheel);

  // From here on height 0 is the tyre's inner lip and a length of 1 is the rim's radius, as
  // RimFace expects. The tyre and tread must therefore be drawn first.
  for (MeshBuilder* layer : {&rim, &trim}) layer->Move({0, half - 0.012f, 0}).Scale(Vec3(rimRadius));
  trim.Paint(kCavity).Lathe({{0.88f, -0.01f}, {0, -0.5f}}, kSides);
  rim.Lathe({{1, 0}, {0.87f, 0}}, kSides);
  RimFace(rim).Draw(wheel.style, trim);
  return Join({rim.Take(kRim), trim.Take(kTrim)});
}

Node WheelNode(std::string name, const WheelShape& wheel) {
  Node node(std::move(name), {}, DrawWheel(wheel));
  // A wheel is up to half a car further from the camera than its body is.
  node.data.farDistance = kNearRange + 4;
  return node;
}

// The disc is on the right-hand end only, so the caller mirrors the wheel. The extra 5% of radius
// makes up for the flats of an eight-sided tyre.
void DrawFarWheel(MeshBuilder& trim, const WheelShape& wheel, Vec3 centre) {
  const Vec3 half(wheel.width / 2, 0, 0);
  trim.Glow(0).Paint(Palette::kRubber).Cylinder(centre - half, centre + half, wheel.radius * 1.05f, 8);
  trim.Paint(Palette::kGrey).Disc(centre + half * 1.15f, kRight, wheel.radius * wheel.rimShare, 6);
}

WheelShape WheelSetShape(std::string_view model) {
  static const std::map<std::string_view, WheelShape> kSets = {
      {"steel", {RimStyle::Steel, 0.33f, 0.21f, 0.62f}},     {"star", {RimStyle::Star, 0.33f, 0.23f, 0.74f}},
      {"turbine", {RimStyle::Turbine, 0.33f, 0.24f, 0.78f}}, {"lattice", {RimStyle::Lattice, 0.33f, 0.25f, 0.76f}},
      {"blade", {RimStyle::Blade, 0.33f, 0.27f, 0.82f}},     {"dish", {RimStyle::Dish, 0.33f, 0.29f, 0.78f}},
      {"mud", {RimStyle::Mud, 0.33f, 0.27f, 0.54f}}};
  // An unknown set throws std::out_of_range.
  return kSets.at(model);
}

}  // namespace Velmora::Bake
