#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/ui/layout_style.h"
#include "engine/ui/text/fonts.h"

namespace Velmora {
class Texture;
}

namespace Velmora::ui {

/// Where a glyph lies in the atlas.
struct AtlasGlyph {
  Box pixels;  ///< From the pen on the baseline; empty for a blank.
  Box uv;      ///< `min` belongs to the top left corner.
};

/// Glyphs rasterised at the very size at which they are shown, packed into one texture as they are first needed.
class GlyphAtlas {
 public:
  static constexpr int kShifts = 3;           ///< Positions within a pixel, which keep the spacing of small text even.
  static constexpr float kLargestSize = 160;  ///< Pixels per em.

  GlyphAtlas();

  /// A full atlas starts a new page. Lists that were already painted keep the old one alive, and so stay right.
  AtlasGlyph Find(Font font, char32_t character, float pixelsPerEm, int shift);
  const std::shared_ptr<Texture>& Page() const { return _page; }
  /// A texel of full coverage, with which plain shapes join a batch of glyphs.
  static Vec2 SolidUv();

 private:
  void StartPage();
  AtlasGlyph Pack(const GlyphBitmap& bitmap);

  std::shared_ptr<Texture> _page;
  std::unordered_map<uint64_t, AtlasGlyph> _glyphs;
  int _shelfX = 0;
  int _shelfY = 0;
  int _shelfHeight = 0;
};

}  // namespace Velmora::ui
