#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/affine.h"
#include "engine/ui/paint/glyph_atlas.h"
#include "engine/ui/paint/triangle_sink.h"

namespace Velmora::ui {

/// What elements draw with. Arguments are in the element's own frame; edges come out smooth at any scale.
class Painter {
 public:
  /// What an element hands down to its children.
  struct State {
    Affine toPixels;
    Vec4 tint{1};  ///< Premultiplied; carries the opacity.
    size_t clipCount = 0;
  };

  /// `canvasScale` is in pixels per unit. With `snaps`, upright things are aligned to the screen's pixels.
  Painter(DrawList& list, GlyphAtlas& atlas, float canvasScale, bool snaps);

  State Save() const { return {_toPixels, _tint, _sink.ClipCount()}; }
  void Restore(const State& state);
  void Place(const Affine& inner) { _toPixels = _toPixels * inner; }
  void Tint(float brightness, float opacity) { _tint *= Vec4(Vec3(brightness), 1) * opacity; }
  void Clip(const Box& box, float radius = 0);
  /// Keeps the side of the line through `point` that `inward` points to.
  void Clip(Vec2 point, Vec2 inward);
  bool IsClippedAway(const Box& box) const { return _sink.IsClippedAway(_toPixels.Bounds(box)); }

  void Shape(const Box& box, float radius, const Color& top, const Color& bottom);
  void Shape(const Box& box, float radius, const Color& color) { Shape(box, radius, color, color); }
  void Border(const Box& box, float radius, float width, const Color& color);
  /// Only the soft rim is drawn: the middle is left to the shape that casts it.
  void Shadow(const Box& box, float radius, float blur, const Color& color);
  /// `uv.min` belongs to the top left corner.
  void Picture(const Box& box, const std::shared_ptr<Texture>& texture, const Box& uv, const Color& color);
  /// `pen` is on the baseline and `size` in units per em.
  void Glyph(Font font, char32_t character, Vec2 pen, float size, const Color& color, bool slanted = false);

 private:
  /// A rounded rectangle's outline, moved outward by `offset`, in one colour from top to bottom.
  struct Contour {
    float offset;
    Vec4 top;
    Vec4 bottom;
  };

  Vec4 Premultiplied(const Color& color) const;
  Box Snapped(const Box& box) const;
  void AddContours(const Box& box, float radius, std::initializer_list<Contour> contours, bool fillsFirst);
  void AddQuad(const std::shared_ptr<Texture>& texture, const Affine& placement, const Box& box, const Box& uv,
               const Color& color);

  TriangleSink _sink;
  GlyphAtlas& _atlas;
  float _canvasScale;
  bool _snaps;
  Affine _toPixels;
  Vec4 _tint{1};
  std::vector<PaintVertex> _vertices;
  std::vector<uint16_t> _indices;
};

}  // namespace Velmora::ui
