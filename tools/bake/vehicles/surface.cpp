#include "bake/vehicles/surface.h"

#include "bake/kit/polygon.h"

namespace Velmora::Bake {
namespace {

// Faces seen at a more glancing angle than this cosine take no patch.
constexpr float kLeastFacing = 0.12f;
// How far from either end a patch from the front or rear reaches, in metres.
constexpr float kEndDepth = 0.8f;

struct Projection {
  Vec3 across, up, towards;
  Vec3 lift;  // one direction for the whole patch, so that it does not crack at the skin's edges
};

const Projection& ProjectionOf(View view) {
  static const Projection kProjections[] = {{kRight, kUp, kForward, {0.5f, 0.6f, 1}},
                                            {kRight, kUp, -kForward, {0.5f, 0.6f, -1}},
                                            {kForward, kUp, kRight, {1, 0.4f, 0}},
                                            {kRight, kForward, kUp, {0, 1.3f, 0}}};
  return kProjections[static_cast<int>(view)];
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The part of a polygon where `inside` is not negative.
Ring Clip(const Ring& polygon, const std::function<float(Vec3)>& inside) {
  Ring kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float a = inside(from), b = inside(to);
    if (a >= 0) kept.push_back(from);
    if ((a < 0) != (b < 0)) kept.push_back(Lerp(from, to, a / (a - b)));
  }
  return kept;
}

}  // namespace

void Surface::Add(const MeshData& mesh) {
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::array corners = {mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                                mesh.positions[mesh.indices[i + 2]]};
    if (corners[0].x + corners[1].x + corners[2].x <= 0) continue;
    _triangles.push_back(corners);
    for (Vec3 corner : corners) _bounds.Add(corner);
  }
}

void Surface::Project(MeshBuilder& onto, View view, Outline outline, float lift) const {
  const Projection& projection = ProjectionOf(view);
  if (Cross(outline[1] - outline[0], outline[2] - outline[0]) < 0) std::ranges::reverse(outline);

  for (const auto& triangle : _triangles) {
    if (glm::dot(Normalized(AreaNormal(triangle)), projection.towards) < kLeastFacing) continue;
    const float z = (triangle[0].z + triangle[1].z + triangle[2].z) / 3;
    if (view == View::Front && z < _bounds.max.z - kEndDepth) continue;
    if (view == View::Rear && z > _bounds.min.z + kEndDepth) continue;

    Ring piece(triangle.begin(), triangle.end());
    for (size_t i = 0; i < outline.size(); ++i) {
      piece = Clip(piece, [&](Vec3 point) {
        const Vec2 flat(glm::dot(point, projection.across), glm::dot(point, projection.up));
        return Cross(outline[(i + 1) % outline.size()] - outline[i], flat - outline[i]);
      });
    }
    // The sideways lift dies away at the centre line, where the patch meets its mirror image.
    for (Vec3& point : piece) point += projection.lift * Vec3(Clamp01(point.x * 4), 1, 1) * lift;
    onto.Polygon(piece);
  }
}

Outline Rect(float left, float bottom, float right, float top) {
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

Outline Oval(Vec2 centre, Vec2 radii, int sides) {
  Outline outline;
  for (Vec3 point : Circle({}, kForward, 1, sides)) outline.push_back(centre + Vec2(point) * radii);
  return outline;
}

Outline Stroke(Vec2 from, Vec2 to, float width) {
  const Vec2 side = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * (width / 2);
  return {from - side, to - side, to + side, from + side};
}

}  // namespace Velmora::Bake
