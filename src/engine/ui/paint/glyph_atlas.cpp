/*
 * Caches rasterised glyphs in a texture filled shelf by shelf. `Find` answers from the map or
 * rasterises and packs a new glyph; when no shelf fits, `StartPage` swaps the texture and forgets
 * every glyph. `Find` may thus replace the page, so `Page` has to be read after it.
 */
#include "engine/ui/paint/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace Velmora::ui {
namespace {

constexpr int kPageSize = 2048;
constexpr int kSolidSize = 4;
constexpr int kGutter = 2;
constexpr float kSizeSteps = 4;  // Per pixel.

}  // namespace

GlyphAtlas::GlyphAtlas() { StartPage(); }

Vec2 GlyphAtlas::SolidUv() { return Vec2(kSolidSize * 0.5f / kPageSize); }

AtlasGlyph GlyphAtlas::Find(Font font, char32_t character, float pixelsPerEm, int shift) {
  // Sizes snap to quarter pixels, so that near sizes share a glyph: 13.1 becomes 52 steps, drawn
  // at 13.
  const auto steps = static_cast<uint64_t>(std::lround(pixelsPerEm * kSizeSteps));
  const uint64_t key = character | steps << 32 | static_cast<uint64_t>(shift) << 48 | static_cast<uint64_t>(font) << 56;
  if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

  const AtlasGlyph glyph = Pack(
      Fonts::Rasterise(font, character, static_cast<float>(steps) / kSizeSteps, static_cast<float>(shift) / kShifts));
  // Stored only after `Pack`, which may clear the map when it starts a page.
  return _glyphs[key] = glyph;
}

void GlyphAtlas::StartPage() {
  _page = Texture::CreateCoverage(kPageSize, kPageSize);
  _page->Update(0, 0, kSolidSize, kSolidSize, std::vector<uint8_t>(kSolidSize * kSolidSize, 255));
  _glyphs.clear();
  // The first shelf begins at x = 6, right of the solid block; the next starts at y = 8 or lower,
  // clear of it.
  _shelfX = kSolidSize + kGutter;
  _shelfY = kGutter;
  _shelfHeight = kSolidSize;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  if (bitmap.coverage.empty()) return {};
  if (_shelfX + bitmap.width + kGutter > kPageSize) {
    _shelfX = kGutter;
    _shelfY += _shelfHeight + kGutter;
    _shelfHeight = 0;
  }
  if (_shelfY + bitmap.height + kGutter > kPageSize) StartPage();
  _page->Update(_shelfX, _shelfY, bitmap.width, bitmap.height, bitmap.coverage);

  // Half a texel of the empty gutter is included, so that a turned or scaled glyph keeps soft edges.
  const Vec2 corner(_shelfX, _shelfY);
  const Vec2 size(bitmap.width, bitmap.height);
  const Vec2 bottomLeft(bitmap.left, bitmap.top - bitmap.height);
  const Box texels = Box{corner, corner + size}.Grown(0.5f);
  _shelfX += bitmap.width + kGutter;
  _shelfHeight = std::max(_shelfHeight, bitmap.height);
  constexpr auto kTexels = static_cast<float>(kPageSize);
  // Both boxes grow by the same half, which keeps one texel to one pixel.
  return {Box{bottomLeft, bottomLeft + size}.Grown(0.5f), {texels.min / kTexels, texels.max / kTexels}};
}

}  // namespace Velmora::ui
