/*
 * Draws a hat by offering it to each family in turn, and supplies the shapes those families are
 * built from. The shapes add straight to the mesh passed in, in the space of the head bone, and
 * leave their paint set on it. Shell also remembers how high its latest mark lies, so the order of
 * marks matters.
 */
#include "bake/characters/hat_parts.h"

namespace Velmora::Bake {

void DrawHat(MeshBuilder& mesh, HatType hat) {
  auto scope = mesh.Push();
  mesh.Smooth();
  // The first family to return true ends the search, so a family must draw nothing for a hat it
  // does not own.
  for (const auto draw : {DrawBrimmedHat, DrawCap, DrawHelmet, DrawCostume, DrawMask, DrawGlasses, DrawHeadband}) {
    if (draw(mesh, hat)) return;
  }
  throw std::invalid_argument("There is no hat " + std::to_string(static_cast<int>(hat)));
}

bool CoversHair(HatType hat) {
  // Draws into a scratch mesh merely to ask the two families whether the hat is theirs. Everything
  // else counts as covering, headbands included.
  MeshBuilder unused;
  return !DrawMask(unused, hat) && !DrawGlasses(unused, hat);
}

void Dome(MeshBuilder& mesh, Color32 color, float top, float radius) {
  // Heights are shares of the way from brow to top, so a taller dome stretches the same profile:
  // with the default top of 0.325, a share of 0.4 lies at 0.247.
  const auto y = [top](float share) { return Lerp(kBrowY, top, share); };
  mesh.Paint(color).Lathe({{0, kBrowY},
                           {radius, kBrowY},
                           {radius * 0.96f, y(0.4f)},
                           {radius * 0.76f, y(0.75f)},
                           {radius * 0.4f, y(0.95f)},
                           {0, top}},
                          kHatSides);
}

void Band(MeshBuilder& mesh, Color32 color, float from, float to, float radius) {
  mesh.Paint(color).Cylinder({0, from, 0}, {0, to, 0}, radius, kHatSides);
}

void Brim(MeshBuilder& mesh, Color32 color, float radius, float droop, float curl) {
  constexpr float kThickness = 0.012f;
  Ring edge = Circle({0, kBrowY - droop, 0}, kUp, radius, kHatSides);
  // The square leaves front and back (x = 0) alone and lifts both sides by the full curl, while
  // the first term draws them inwards by 0.35 of it.
  for (Vec3& point : edge) point += Vec3(-0.35f * curl * point.x / radius, curl * Square(point.x / radius), 0);
  Ring upperEdge = edge;
  for (Vec3& point : upperEdge) point.y += kThickness;
  const Ring below = Circle({0, kBrowY, 0}, kUp, 0.1f, kHatSides);
  // Starts 1 cm inside the crown, so that no gap shows where they meet. All four rings need the
  // same number of sides, as they are joined index by index.
  const Ring above = Circle({0, kBrowY + kThickness, 0}, kUp, kHatRadius - 0.01f, kHatSides);
  mesh.Paint(color);
  for (int i = 0; i < kHatSides; ++i) {
    const int j = (i + 1) % kHatSides;
    mesh.Polygon({below[i], below[j], edge[j], edge[i]}, kDown)
        .Polygon({edge[i], edge[j], upperEdge[j], upperEdge[i]}, Horizontal(edge[i]))
        .Polygon({above[i], above[j], upperEdge[j], upperEdge[i]}, kUp);
  }
}

void Peak(MeshBuilder& mesh, Color32 color, float length) {
  auto scope = mesh.Push();
  mesh.Paint(color).Move({0, kBrowY + 0.006f, 0.09f}).Turn({7, 0, 0});
  const float tip = 0.05f + length;
  mesh.Extrude(
      {{-0.115f, -0.02f}, {-0.108f, tip * 0.6f}, {-0.06f, tip}, {0.06f, tip}, {0.108f, tip * 0.6f}, {0.115f, -0.02f}},
      0, 0.011f);
}

void Headband(MeshBuilder& mesh, Color32 color, float thickness) {
  const float t = thickness;
  // The last point lies past the middle, at x = -0.005, so the two halves overlap on the crown.
  mesh.Mirrored([&] {
    Horn(mesh, color,
         {{0.124f, 0.13f, 0, t},
          {0.126f, 0.21f, 0, t},
          {0.095f, 0.272f, 0, t},
          {0.045f, 0.297f, 0, t},
          {-0.005f, 0.3f, 0, t}},
         5);
  });
}

void Horn(MeshBuilder& mesh, Color32 color, const std::vector<Vec4>& spine, int sides) {
  std::vector<Ring> rings;
  Quat frame;  // turned as little as possible from point to point, so that the horn never twists
  for (size_t i = 0; i < spine.size(); ++i) {
    // Inner points take the direction from the previous to the next one, and the ends that of
    // their only neighbour, so a spine needs at least two distinct points.
    const Vec3 along(spine[std::min(i + 1, spine.size() - 1)] - spine[i == 0 ? 0 : i - 1]);
    frame = FromToRotation(frame * kUp, along) * frame;
    Ring& ring = rings.emplace_back(Circle({}, kUp, spine[i].w, sides));
    for (Vec3& point : ring) point = Vec3(spine[i]) + frame * point;
  }
  mesh.Paint(color).Loft(rings);
}

void Ear(MeshBuilder& mesh, Color32 color, Color32 lining, Vec3 base, Vec2 size, float lean) {
  auto scope = mesh.Push();
  // The lean turns about the base. The oval then moves up by 0.4 of its height, which leaves its
  // lowest tenth sunk below the base.
  mesh.Move(base).Turn({0, 0, -lean}).Move({0, size.y * 0.4f, 0});
  mesh.Paint(color).Sphere({}, {size.x / 2, size.y / 2, 0.02f}, 6, 5);
  Plate(mesh, lining, OvalOutline({}, size * 0.3f), 0.012f);
}

Outline OvalOutline(Vec2 centre, Vec2 radii, int sides) {
  Outline outline;
  for (const Vec3& point : Circle({}, kForward, 1, sides)) outline.push_back(centre + Vec2(point) * radii);
  return outline;
}

Outline StarOutline(Vec2 centre, float radius) {
  Outline outline;
  for (int i = 0; i < 10; ++i) {
    const float angle = kPi / 5 * static_cast<float>(i);
    outline.push_back(centre + Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 ? 0.52f : 1));
  }
  return outline;
}

void Plate(MeshBuilder& mesh, Color32 color, const Outline& outline, float z, float thickness) {
  std::vector<Ring> faces(2);
  for (const Vec2& point : outline) {
    faces[0].emplace_back(point, z);
    faces[1].emplace_back(point, z + thickness);
  }
  mesh.Paint(color).Loft(faces);
}

Shell::Shell(MeshBuilder& mesh, Color32 color, Vec3 centre, Vec3 radii) : _mesh(mesh), _centre(centre), _radii(radii) {
  mesh.Paint(color).Sphere(centre, radii, kHatSides, 8);
}

Vec3 Shell::At(Vec2 point) const {
  const Vec2 unit = (point - Vec2(_centre)) / Vec2(_radii);
  // Outside the silhouette the clamp keeps the root real and gives the depth of the centre.
  return {point, _centre.z + _radii.z * std::sqrt(std::max(0.0f, 1 - glm::dot(unit, unit)))};
}

Shell& Shell::Mark(Color32 color, const Outline& outline) {
  // Each mark lies 1.5 mm further out than the last, so overlapping marks never share a surface.
  _lift += 0.0015f;
  Vec2 middle;
  for (const Vec2& point : outline) middle += point / static_cast<float>(outline.size());
  const auto lifted = [this](Vec2 point) { return At(point) + Normalized(At(point) - _centre) * _lift; };
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // A fan of triangles around the average of the corners; only the corners and that middle
    // follow the curve.
    _mesh.Paint(color).Polygon({lifted(middle), lifted(a), lifted(b)}, kForward);
  }
  return *this;
}

Shell& Shell::Marks(Color32 color, const Outline& outline) {
  const float lift = _lift;
  _mesh.Mirrored([&] {
    // Starts both sides from the same lift, so a pair counts as one layer.
    _lift = lift;
    Mark(color, outline);
  });
  return *this;
}

}  // namespace Velmora::Bake
