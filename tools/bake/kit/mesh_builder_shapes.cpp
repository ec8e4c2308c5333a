/*
 * Builds solids as stacks of rings with equal point counts and skins each neighbouring pair with
 * quads, which AddFace then places. Loft works out from the rings which way the skin must face and
 * can cap both ends, so boxes, beams, cones and extrusions may run in either direction. Lathe
 * skips that test and relies on the direction of its profile, as spheres and tori do. Where a ring
 * shrinks to a line or a point, the spare corners and empty faces are left for AddFace to drop.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "bake/kit/mesh_builder.h"
#include "bake/kit/polygon.h"

namespace Velmora::Bake {
namespace {

float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

/// Two directions square to `axis` and to each other; the first is level.
std::pair<Vec3, Vec3> SideAndUp(Vec3 axis) {
  axis = glm::normalize(axis);
  // Along a nearly vertical axis the cross product shrinks towards zero and cannot be normalized,
  // so x stands in. The axis itself must have a length.
  const Vec3 side = std::abs(axis.y) > 0.999f ? Vec3(1, 0, 0) : glm::normalize(glm::cross(Vec3(0, 1, 0), axis));
  return {side, glm::cross(axis, side)};
}

Ring Rectangle(Vec3 centre, Vec3 halfA, Vec3 halfB) {
  return {centre - halfA - halfB, centre + halfA - halfB, centre + halfA + halfB, centre - halfA + halfB};
}

Ring Level(Vec3 centre, Vec2 size) { return Rectangle(centre, {size.x / 2, 0, 0}, {0, 0, size.y / 2}); }

// The mean of the points, not of the area; the ring must not be empty.
Vec3 Centroid(const Ring& ring) {
  Vec3 sum(0);
  for (Vec3 point : ring) sum += point;
  return sum / static_cast<float>(ring.size());
}

/// Whether the rings, on the whole, have their fronts towards the ring that follows.
bool RingsFaceOnward(const std::vector<Ring>& rings) {
  float volume = 0;
  for (size_t i = 1; i < rings.size(); ++i) {
    // Adds up how far each step runs along the fronts of its two rings. A unit Box has rings with
    // normals (0, -2, 0) and a step of (0, 1, 0), which gives -4, so they do not face onward.
    volume += glm::dot(AreaNormal(rings[i - 1]) + AreaNormal(rings[i]), Centroid(rings[i]) - Centroid(rings[i - 1]));
  }
  return volume >= 0;
}

Ring Reversed(Ring ring) {
  std::ranges::reverse(ring);
  return ring;
}

}  // namespace

Ring Circle(Vec3 centre, Vec3 axis, float radius, int sides) {
  const auto [side, up] = SideAndUp(axis);
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    // Starts half a step in, so four sides put their points at 45, 135, 225 and 315 degrees and
    // the flats lie square to `side` and `up`. Running from `side` to `up` makes the ring's front
    // face along the axis, which Disc relies on.
    const float angle = 2 * kPi * Fraction(2 * i + 1, 2 * sides);
    ring.push_back(centre + radius * (side * std::cos(angle) + up * std::sin(angle)));
  }
  return ring;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
  AddFace(std::array{a, b, c});
  return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  AddFace(std::array{a, b, c, d});
  return *this;
}

MeshBuilder& MeshBuilder::Polygon(const Ring& corners) {
  AddFace(corners);
  return *this;
}

MeshBuilder& MeshBuilder::Polygon(Ring corners, Vec3 facing) {
  // Compares in the pen's own space; AddFace deals with a mirroring transform later.
  if (glm::dot(AreaNormal(corners), facing) < 0) std::ranges::reverse(corners);
  return Polygon(corners);
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, Vec3 facing, float radius, int sides) {
  return Polygon(Circle(centre, facing, radius, sides));
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
  const Vec3 half(0, size.y / 2, 0);
  return Taper(centre - half, {size.x, size.z}, centre + half, {size.x, size.z});
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 centre, Vec3 size, float bevel) {
  const Vec3 half = size / 2.0f;
  // No more than half the smallest size, or the inner edges would pass each other.
  bevel = std::min({bevel, half.x, half.y, half.z});
  const float innerX = half.x - bevel, innerZ = half.z - bevel;
  // An inset equal to the bevel makes the eight points coincide in pairs, so the end caps become
  // rectangles and the cut corners triangles.
  auto ring = [&](float y, float inset) {
    const float x = half.x - inset, z = half.z - inset;
    Ring points = {{x, y, -innerZ}, {x, y, innerZ},   {innerX, y, z},   {-innerX, y, z},
                   {-x, y, innerZ}, {-x, y, -innerZ}, {-innerX, y, -z}, {innerX, y, -z}};
    for (Vec3& point : points) point += centre;
    return points;
  };
  // For a size of 2 and a bevel of 0.25 the rings stand at -1, -0.75, 0.75 and 1.
  return Loft({ring(-half.y, bevel), ring(bevel - half.y, 0), ring(half.y - bevel, 0), ring(half.y, bevel)});
}

MeshBuilder& MeshBuilder::Taper(Vec3 bottomCentre, Vec2 bottomSize, Vec3 topCentre, Vec2 topSize) {
  return Loft({Level(bottomCentre, bottomSize), Level(topCentre, topSize)});
}

MeshBuilder& MeshBuilder::Gable(Vec3 baseCentre, Vec3 size) {
  // The top has no width, so it closes into the ridge, the two ends become triangles and the top
  // cap is dropped for having no area.
  return Taper(baseCentre, {size.x, size.z}, baseCentre + Vec3(0, size.y, 0), {0, size.z});
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, float width, float height) {
  auto [side, up] = SideAndUp(to - from);
  side *= width / 2;
  up *= (height > 0 ? height : width) / 2;
  return Loft({Rectangle(from, side, up), Rectangle(to, side, up)});
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
  return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  // Both circles use the same axis, so their points line up and the sides do not twist. The two
  // ends must differ, as their difference is normalized.
  return Loft({Circle(from, to - from, fromRadius, sides), Circle(to, to - from, toRadius, sides)});
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, int sides, int bands) {
  return Sphere(centre, Vec3(radius), sides, bands);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, Vec3 radii, int sides, int bands) {
  Outline profile;
  for (int i = 0; i <= bands; ++i) {
    const float angle = kPi * Fraction(i, bands);
    // Runs from the lower pole to the upper one, as Lathe needs to face outwards. The last radius
    // is set to 0 because the sine of a rounded pi is not exactly 0.
    profile.emplace_back(i == bands ? 0 : std::sin(angle), -std::cos(angle));
  }
  auto scope = Push();
  // Moving before scaling keeps the centre itself from being scaled; the scope then restores the
  // pen.
  return Move(centre).Scale(radii).Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Torus(Vec3 centre, float radius, float tubeRadius, int sides, int tubeSides) {
  Outline profile;
  for (int i = 0; i <= tubeSides; ++i) {
    // The remainder brings the last point back to exactly the first, closing the tube: 5 sides
    // give 0, 72, 144, 216, 288 and 0 degrees.
    const float angle = 2 * kPi * Fraction(i % tubeSides, tubeSides);
    profile.emplace_back(radius + tubeRadius * std::cos(angle), tubeRadius * std::sin(angle));
  }
  auto scope = Push();
  return Move(centre).Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Lathe(const Outline& profile, int sides) {
  std::vector<Ring> rings;
  for (Vec2 point : profile) rings.push_back(Circle({0, point.y, 0}, {0, 1, 0}, point.x, sides));
  // Adds no caps, so an end with a radius above 0 stays open.
  Skin(rings, false);
  return *this;
}

MeshBuilder& MeshBuilder::Extrude(const Outline& plan, float bottom, float top) {
  std::vector<Ring> rings(2);
  for (Vec2 point : plan) {
    // The plan's y becomes z. Loft corrects the facing, whether the plan runs either way round or
    // `bottom` lies above `top`.
    rings[0].emplace_back(point.x, bottom, point.y);
    rings[1].emplace_back(point.x, top, point.y);
  }
  return Loft(rings);
}

MeshBuilder& MeshBuilder::ExtrudeAcross(const Outline& sideView, float left, float right) {
  std::vector<Ring> rings(2);
  for (Vec2 point : sideView) {
    // Points are (z, y), so their x goes into z.
    rings[0].emplace_back(left, point.y, point.x);
    rings[1].emplace_back(right, point.y, point.x);
  }
  return Loft(rings);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings, bool capEnds) {
  if (rings.size() < 2) throw std::invalid_argument("A loft needs two rings or more");
  const bool onward = RingsFaceOnward(rings);
  Skin(rings, !onward);
  if (capEnds) {
    // Each cap must face away from the solid. Rings that face onward have the first one looking
    // inwards, so that one is reversed; otherwise it is the last.
    AddFace(onward ? Reversed(rings.front()) : rings.front());
    AddFace(onward ? rings.back() : Reversed(rings.back()));
  }
  return *this;
}

void MeshBuilder::Skin(const std::vector<Ring>& rings, bool flip) {
  for (size_t r = 1; r < rings.size(); ++r) {
    // Swapping the two rings reverses the winding of each quad, which turns the whole skin to face
    // the other way.
    const Ring& from = rings[flip ? r : r - 1];
    const Ring& to = rings[flip ? r - 1 : r];
    if (from.size() != to.size()) throw std::invalid_argument("The rings of a loft differ in their number of points");
    for (size_t i = 0; i < from.size(); ++i) {
      // Wraps from the last point to the first, so the ring closes without repeating a point.
      const size_t next = (i + 1) % from.size();
      Quad(from[i], from[next], to[next], to[i]);
    }
  }
}

}  // namespace Velmora::Bake
