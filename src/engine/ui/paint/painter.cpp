/*
 * Turns boxes, borders, shadows, pictures and glyphs given in an element's own units into coloured
 * triangles in pixels. Rounded shapes go through AddContours, which lays rings of triangles
 * between nested outlines so that edges fade out; pictures and glyphs become one quad each. Both
 * paths multiply the colour by the current tint and end in the sink, which cuts them to the clips.
 * Placement, tint and clip count form the saved state, and restores must nest in the reverse order
 * of the saves.
 */
#include "engine/ui/paint/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Velmora::ui {
namespace {

constexpr float kSlant = 0.2f;
constexpr float kSmallestGlyph = 2;  // Pixels per em.
constexpr float kLargestShiftedGlyph = 32;
// Texturing a shape of more pixels than this costs more than the draw call that it would save.
constexpr float kLargestBatchedArea = 12'000;
constexpr Vec4 kNoInk{0};

// Grows with the square root of the radius: 16 pixels give 4 * 1.3 = 5.2, so 6 segments.
int CornerSegments(float radiusInPixels) {
  return radiusInPixels < 0.5f ? 1 : std::clamp(static_cast<int>(std::ceil(std::sqrt(radiusInPixels) * 1.3f)), 2, 18);
}

float FittedRadius(const Box& box, float radius) { return std::min({radius, box.Size().x / 2, box.Size().y / 2}); }

/// Calls `visit` with every point of the outline, anticlockwise from the top of the left half.
template <class Visit>
void WalkOutline(const Box& box, float radius, int segments, Visit visit) {
  // The corners of the shrunken box are the centres of the four arcs. Each arc gives segments + 1
  // points, even at radius 0 where they coincide, so outlines with equal segments match point by
  // point.
  const Box inner = box.Grown(-radius);
  const std::array<Vec2, 4> centers{{{inner.min.x, inner.max.y}, inner.min, {inner.max.x, inner.min.y}, inner.max}};
  const float step = std::numbers::pi_v<float> / 2 / static_cast<float>(segments);
  const Vec2 turn(std::cos(step), std::sin(step));
  Vec2 start(0, 1);
  for (const Vec2& center : centers) {
    Vec2 outward = start;
    for (int i = 0; i <= segments; ++i) {
      visit(center + outward * radius);
      outward = {outward.x * turn.x - outward.y * turn.y, outward.x * turn.y + outward.y * turn.x};
    }
    // This quarter turn is exact, so rounding from the repeated rotation does not carry over to
    // the next corner.
    start = {-start.y, start.x};
  }
}

}  // namespace

Painter::Painter(DrawList& list, GlyphAtlas& atlas, float canvasScale, bool snaps)
    : _sink(list), _atlas(atlas), _canvasScale(canvasScale), _snaps(snaps) {}

void Painter::Restore(const State& state) {
  _toPixels = state.toPixels;
  _tint = state.tint;
  _sink.PopClipsTo(state.clipCount);
}

void Painter::Clip(const Box& box, float radius) {
  Clip(box.min, {1, 0});
  Clip(box.min, {0, 1});
  Clip(box.max, {-1, 0});
  Clip(box.max, {0, -1});
  radius = FittedRadius(box, radius);
  if (radius <= 0) return;
  std::optional<Vec2> previous;
  WalkOutline(box, radius, CornerSegments(radius * _toPixels.Scale()), [&](Vec2 point) {
    const Vec2 edge = point - previous.value_or(point);
    // Level and upright edges are left to the four planes above, and the first point makes an
    // empty edge. The walk is anticlockwise, so the inside lies to the left of each edge.
    if (std::min(std::abs(edge.x), std::abs(edge.y)) > 0.01f) Clip(point, {-edge.y, edge.x});
    previous = point;
  });
}

void Painter::Clip(Vec2 point, Vec2 inward) {
  // The line's direction is transformed and the normal rebuilt from it, since a skewed or unevenly
  // scaled frame would not keep `inward` perpendicular. A mirrored frame can turn the normal
  // outward, hence the check. Its length need not be 1, as the sink uses only signs and ratios of
  // depths.
  const Vec2 along = _toPixels.right * inward.y - _toPixels.up * inward.x;
  Vec2 normal(-along.y, along.x);
  if (glm::dot(normal, _toPixels.right * inward.x + _toPixels.up * inward.y) < 0) normal = -normal;
  _sink.PushClip({_toPixels.Apply(point), normal});
}

void Painter::Shape(const Box& box, float radius, const Color& top, const Color& bottom) {
  if (top.a <= 0 && bottom.a <= 0) return;
  const float halfPixel = 0.5f / _toPixels.Scale();
  AddContours(Snapped(box), radius,
              {{-halfPixel, Premultiplied(top), Premultiplied(bottom)}, {halfPixel, kNoInk, kNoInk}}, true);
}

void Painter::Border(const Box& box, float radius, float width, const Color& color) {
  const float pixel = 1 / _toPixels.Scale();
  const float half = pixel / 2;
  // Whole pixels, at least one: at 2 pixels per unit, a width of 0.8 is 1.6 pixels, which becomes
  // 2 pixels or 1 unit. The band lies inside the box, and when one pixel wide its two middle
  // contours coincide.
  width = std::max(1.f, std::round(width / pixel)) * pixel;
  const Vec4 ink = Premultiplied(color);
  AddContours(Snapped(box), radius,
              {{-width - half, kNoInk, kNoInk}, {-width + half, ink, ink}, {-half, ink, ink}, {half, kNoInk, kNoInk}},
              false);
}

void Painter::Shadow(const Box& box, float radius, float blur, const Color& color) {
  const Vec4 ink = Premultiplied(color);
  const Vec2 drop(0, -blur / 4);
  // The cap keeps the inner contour from turning inside out in a box smaller than the blur.
  const float inset = std::min(blur / 2, FittedRadius(box, kUnlimited));
  AddContours({box.min + drop, box.max + drop}, radius,
              {{-inset, ink, ink}, {blur * 0.25f, ink * 0.3f, ink * 0.3f}, {blur, kNoInk, kNoInk}}, false);
}

void Painter::Picture(const Box& box, const std::shared_ptr<Texture>& texture, const Box& uv, const Color& color) {
  AddQuad(texture, _toPixels, box, uv, color);
}

void Painter::Glyph(Font font, char32_t character, Vec2 pen, float size, const Color& color, bool slanted) {
  const float scale = _toPixels.Scale();
  const float pixelsPerEm = size * scale;
  if (pixelsPerEm < kSmallestGlyph) return;

  Affine placement = _toPixels * Affine{.origin = pen};
  const bool exact = _snaps && placement.IsUpright() && pixelsPerEm <= GlyphAtlas::kLargestSize &&
                     std::abs(placement.right.x - _canvasScale) + std::abs(placement.up.y - _canvasScale) < 1e-3f;
  AtlasGlyph glyph;
  if (exact) {
    const float shifts = pixelsPerEm > kLargestShiftedGlyph || font == Font::Icons ? 1 : GlyphAtlas::kShifts;
    // With 4 shifts, x = 10.3 gives 41 steps: column 10 and shift 1. Taking the floor keeps the
    // shift from going negative left of zero.
    const float steps = std::round(placement.origin.x * shifts);
    const float column = std::floor(steps / shifts);
    glyph = _atlas.Find(font, character, pixelsPerEm, static_cast<int>(steps - column * shifts));
    placement = {.origin = {column, std::round(placement.origin.y)}};
  } else {
    // Sizes a third of an octave apart serve everything that grows, shrinks or recedes.
    const float rasterSize = std::min(std::exp2(std::ceil(std::log2(pixelsPerEm) * 3) / 3), GlyphAtlas::kLargestSize);
    // Rounding up means that a raster is shrunk, not enlarged, until the largest size is reached:
    // 24 pixels use one of about 25.4.
    glyph = _atlas.Find(font, character, rasterSize, 0);
    placement = placement * Affine{{size / rasterSize, 0}, {0, size / rasterSize}};
  }
  // The origin is on the baseline, so the slant leaves the foot of the glyph where it was.
  if (slanted) placement.up += placement.right * kSlant;
  if (glyph.pixels.Size().x > 0) AddQuad(_atlas.Page(), placement, glyph.pixels, glyph.uv, color);
}

Vec4 Painter::Premultiplied(const Color& color) const { return Vec4(color.r, color.g, color.b, 1) * color.a * _tint; }

Box Painter::Snapped(const Box& box) const {
  if (!_snaps || !_toPixels.IsUpright()) return box;
  // The size is rounded by itself, so that a moving circle stays a circle.
  const Box pixels = _toPixels.Bounds(box);
  const Vec2 corner = glm::floor(pixels.min + 0.5f);
  // Anything with a size keeps at least one pixel: 0.3 becomes 1, while 0 stays 0.
  const Vec2 size = glm::max(glm::round(pixels.Size()), glm::min(glm::ceil(pixels.Size()), Vec2(1)));
  return {_toPixels.Undo(corner), _toPixels.Undo(corner + size)};
}

void Painter::AddContours(const Box& box, float radius, std::initializer_list<Contour> contours, bool fillsFirst) {
  const Vec2 size = box.Size();
  if (!(size.x > 0 && size.y > 0)) return;
  radius = FittedRadius(box, radius);
  const float scale = _toPixels.Scale();
  const int segments = CornerSegments(radius * scale);
  const int count = 4 * (segments + 1);

  _vertices.clear();
  _indices.clear();
  for (const Contour& contour : contours) {
    WalkOutline(box.Grown(contour.offset), std::max(radius + contour.offset, 0.f), segments, [&](Vec2 point) {
      const float height = std::clamp((point.y - box.min.y) / size.y, 0.f, 1.f);
      _vertices.push_back(
          {_toPixels.Apply(point), GlyphAtlas::SolidUv(), glm::mix(contour.bottom, contour.top, height)});
    });
  }
  const auto addQuad = [&](int a, int b, int c, int d) {
    for (const int index : {a, b, c, a, c, d}) _indices.push_back(static_cast<uint16_t>(index));
  };
  // Level strips between mirrored points, which rasterise faster than the slivers of a fan.
  for (int i = 0; fillsFirst && i + 1 < count / 2; ++i) addQuad(i, i + 1, count - 2 - i, count - 1 - i);
  // Joins each contour to the next in the list. All have `count` points, so equal places face each
  // other.
  for (int ring = 0; ring + count < static_cast<int>(_vertices.size()); ring += count) {
    for (int i = 0; i < count; ++i) {
      const int next = (i + 1) % count;
      addQuad(ring + i, ring + count + i, ring + count + next, ring + next);
    }
  }

  // Borders, shadows and small fills sample the atlas's solid spot, so that they can share a batch
  // with glyphs. With no texture open they go untextured.
  const bool small = !fillsFirst || size.x * size.y * scale * scale < kLargestBatchedArea;
  _sink.Add(small && _sink.CurrentTexture() ? _atlas.Page() : nullptr, _vertices, _indices);
}

void Painter::AddQuad(const std::shared_ptr<Texture>& texture, const Affine& placement, const Box& box, const Box& uv,
                      const Color& color) {
  static constexpr std::array<uint16_t, 6> kIndices{0, 1, 2, 0, 2, 3};
  const Vec4 ink = Premultiplied(color);
  // y grows upward but v downward, so the bottom corners take uv.max.y.
  const std::array<PaintVertex, 4> corners{{{placement.Apply(box.min), {uv.min.x, uv.max.y}, ink},
                                            {placement.Apply({box.max.x, box.min.y}), uv.max, ink},
                                            {placement.Apply(box.max), {uv.max.x, uv.min.y}, ink},
                                            {placement.Apply({box.min.x, box.max.y}), uv.min, ink}}};
  _sink.Add(texture, corners, kIndices);
}

}  // namespace Velmora::ui
