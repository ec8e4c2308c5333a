#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/layout_style.h"

namespace Velmora::ui {

/// A corner on its way into a draw list, in pixels.
struct PaintVertex {
  Vec2 position{0};
  Vec2 uv{0};
  Vec4 color{0};  ///< Premultiplied.
};

/// The side of a line that `inward` points to.
struct HalfPlane {
  Vec2 point{0};
  Vec2 inward{0};

  float Depth(Vec2 position) const { return glm::dot(position - point, inward); }
};

/// Appends triangles to a draw list, cut to a stack of half-planes. Cutting here rather than by scissor lets a mask
/// be round, turned or out in the world, and never ends a batch.
class TriangleSink {
 public:
  explicit TriangleSink(DrawList& list) : _list(list) {}

  void PushClip(const HalfPlane& plane) { _clips.push_back(plane); }
  size_t ClipCount() const { return _clips.size(); }
  void PopClipsTo(size_t count) { _clips.resize(count); }
  bool IsClippedAway(const Box& bounds) const;

  /// The texture of the open batch.
  const Texture* CurrentTexture() const { return _list.batches.empty() ? nullptr : _list.batches.back().texture.get(); }
  void Add(const std::shared_ptr<Texture>& texture, std::span<const PaintVertex> vertices,
           std::span<const uint16_t> indices);

 private:
  void Append(const PaintVertex& vertex);
  void AddCut(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c);

  DrawList& _list;
  std::vector<HalfPlane> _clips;
  std::vector<HalfPlane> _cutting;  ///< The clips that cross the shape being added.
  std::vector<PaintVertex> _polygon;
  std::vector<PaintVertex> _kept;
};

}  // namespace Velmora::ui
