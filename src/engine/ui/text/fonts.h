#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Velmora::ui {

enum class Font : uint8_t { Regular, Bold, Icons };

/// The coverage of one glyph at one size, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  ///< Pixels from the pen to the first column.
  int top = 0;   ///< Pixels from the baseline up to the first row.
  std::vector<uint8_t> coverage;
};

/// The built-in typefaces, opened on first use. Measures are in ems and unhinted, so that a layout is the same at
/// every resolution.
class Fonts {
 public:
  static constexpr float kLineHeight = 1.22f;
  static constexpr float kAscent = 0.97f;  ///< From the top of a line to its baseline; centres capitals in the line.

  static bool HasCharacter(Font font, char32_t character);
  static float Advance(Font font, char32_t character);
  /// The character of `Font::Icons` with this Material Icons name; 0 and an error line when there is none.
  static char32_t IconCharacter(std::string_view name);
  /// `shift` moves the glyph right by a fraction of a pixel.
  static GlyphBitmap Rasterise(Font font, char32_t character, float pixelsPerEm, float shift);
};

}  // namespace Velmora::ui
