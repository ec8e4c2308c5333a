/*
 * Cuts shapes to the half-planes in force and appends them to a draw list, merging neighbours with
 * the same texture into one batch. Add first weighs the shape's bounds against the planes: one
 * that excludes them drops the shape, one that contains them is ignored, and only those that cross
 * them cost a cut per triangle.
 */
#include "engine/ui/paint/triangle_sink.h"

#include <algorithm>

namespace Velmora::ui {
namespace {

/// How far the box's depth in the plane differs from that of its centre.
float Reach(const Box& box, const HalfPlane& plane) { return glm::dot(box.Size() * 0.5f, glm::abs(plane.inward)); }

PaintVertex Between(const PaintVertex& a, const PaintVertex& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

}  // namespace

bool TriangleSink::IsClippedAway(const Box& bounds) const {
  // Planes are tested one at a time, so a box outside their common area but beyond no single plane
  // still counts as visible. A centre at depth -5 with a reach of 3 is away.
  return std::ranges::any_of(
      _clips, [&](const HalfPlane& plane) { return plane.Depth(bounds.Center()) + Reach(bounds, plane) <= 0; });
}

void TriangleSink::Add(const std::shared_ptr<Texture>& texture, std::span<const PaintVertex> vertices,
                       std::span<const uint16_t> indices) {
  Box bounds{Vec2(kUnlimited), Vec2(-kUnlimited)};
  for (const PaintVertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  _cutting.clear();
  for (const HalfPlane& plane : _clips) {
    const float depth = plane.Depth(bounds.Center());
    const float reach = Reach(bounds, plane);
    // Returning before a batch is opened keeps hidden shapes from splitting the batches around
    // them.
    if (depth + reach <= 0) return;
    if (depth - reach < 0) _cutting.push_back(plane);
  }

  if (_list.batches.empty() || _list.batches.back().texture != texture) {
    DrawBatch& batch = _list.batches.emplace_back();
    batch.texture = texture;
    batch.firstIndex = static_cast<uint32_t>(_list.indices.size());
  }
  if (_cutting.empty()) {
    // Indices arrive relative to the shape; the base makes them relative to the whole list.
    const auto base = static_cast<uint32_t>(_list.vertices.size());
    for (const PaintVertex& vertex : vertices) Append(vertex);
    for (const uint16_t index : indices) _list.indices.push_back(base + index);
  } else {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      AddCut(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
  }
  DrawBatch& batch = _list.batches.back();
  batch.indexCount = static_cast<uint32_t>(_list.indices.size()) - batch.firstIndex;
}

void TriangleSink::Append(const PaintVertex& vertex) {
  const Vec4& color = vertex.color;
  _list.vertices.push_back(
      {vertex.position, vertex.uv, Color32{ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w)}});
}

void TriangleSink::AddCut(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c) {
  _polygon.assign({a, b, c});
  // Sutherland-Hodgman clipping: each pass walks the polygon's edges and keeps what lies inside
  // one plane.
  for (const HalfPlane& plane : _cutting) {
    _kept.clear();
    for (size_t i = 0; i < _polygon.size(); ++i) {
      const PaintVertex& from = _polygon[i];
      const PaintVertex& to = _polygon[(i + 1) % _polygon.size()];
      const float fromDepth = plane.Depth(from.position);
      const float toDepth = plane.Depth(to.position);
      if (fromDepth >= 0) _kept.push_back(from);
      // Depths of 3 and -1 put the crossing at 0.75 of the edge. One end is inside and the other
      // is not, so the divisor is never zero.
      if ((fromDepth >= 0) != (toDepth >= 0)) _kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    if (_kept.size() < 3) return;
    _polygon.swap(_kept);
  }
  const auto base = static_cast<uint32_t>(_list.vertices.size());
  for (const PaintVertex& vertex : _polygon) Append(vertex);
  // A convex polygon stays convex when cut, so a fan from its first corner fills it.
  for (uint32_t i = 2; i < _polygon.size(); ++i)
    _list.indices.insert(_list.indices.end(), {base, base + i - 1, base + i});
}

}  // namespace Velmora::ui
