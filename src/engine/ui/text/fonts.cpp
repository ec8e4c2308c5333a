/*
 * Reads glyph shapes, advances and icon names from the built-in fonts through FreeType. A font
 * file is opened at its first use and then stays open. Calls for one font share its face, whose
 * size and glyph slot Rasterise overwrites; Advance does not depend on that state, since it asks
 * for unscaled font units.
 */
#include "engine/ui/text/fonts.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <charconv>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/services/built_in.h"

namespace Velmora::ui {
namespace {

constexpr float kFixedPoint = 64;  // FreeType's lengths are in 64ths of a pixel.
// Indexed by the value of Font, so the order must follow that enumeration.
constexpr std::array kFontFiles{"fonts/regular.otf", "fonts/bold.otf", "fonts/icons.ttf"};

/// The open font files.
class Library {
 public:
  struct Face {
    FT_Face face = nullptr;
    std::unordered_map<char32_t, float> advances;
  };

  Library() {
    if (FT_Init_FreeType(&_library)) throw std::runtime_error("FreeType did not start");
  }
  Library(const Library&) = delete;
  // This closes the faces too, so they need no release of their own.
  ~Library() { FT_Done_FreeType(_library); }

  Face& Open(Font font) {
    Face& entry = _faces[static_cast<size_t>(font)];
    if (entry.face) return entry;
    const std::string path = BuiltIn::Path(kFontFiles[static_cast<size_t>(font)]).string();
    if (FT_New_Face(_library, path.c_str(), 0, &entry.face)) throw std::runtime_error("Cannot open the font " + path);
    return entry;
  }

 private:
  FT_Library _library = nullptr;
  std::array<Face, kFontFiles.size()> _faces;
};

Library::Face& Open(Font font) {
  static Library library;
  return library.Open(font);
}

using IconTable = std::map<std::string, char32_t, std::less<>>;

/// The lines that matter read `"name": e5ca,`.
IconTable ReadIconNames() {
  IconTable table;
  for (const std::string& line : Text::Split(BuiltIn::Read("fonts/icon_names.txt"), '\n')) {
    const size_t open = line.find('"');
    const size_t close = line.find("\": ");
    // Skips lines without a name, and those whose first quote is already the closing one.
    if (close == std::string::npos || open == close) continue;
    uint32_t code = 0;
    // In the sample line above, `close` is 5, so reading starts at 8, past the quote, colon and
    // space, and stops at the comma.
    std::from_chars(line.data() + close + 3, line.data() + line.size(), code, 16);
    table.emplace(line.substr(open + 1, close - open - 1), code);
  }
  return table;
}

}  // namespace

bool Fonts::HasCharacter(Font font, char32_t character) { return FT_Get_Char_Index(Open(font).face, character) != 0; }

float Fonts::Advance(Font font, char32_t character) {
  auto& [face, advances] = Open(font);
  // Kept in ems, so one entry serves all sizes: 600 units of a 1000-unit em become 0.6. A failed
  // lookup leaves 0, which is kept as well.
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) {
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
    entry->second = static_cast<float>(advance) / face->units_per_EM;
  }
  return entry->second;
}

char32_t Fonts::IconCharacter(std::string_view name) {
  static const IconTable table = ReadIconNames();
  if (const auto found = table.find(name); found != table.end()) return found->second;
  Log::Error("There is no icon named \"{}\"", name);
  return 0;
}

GlyphBitmap Fonts::Rasterise(Font font, char32_t character, float pixelsPerEm, float shift) {
  FT_Face face = Open(font).face;
  // Light hinting moves outlines only up and down, so advances stay as they were measured.
  const FT_Int32 flags = FT_LOAD_NO_BITMAP | (font == Font::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT);
  // A width of 0 follows the height and a resolution of 0 means 72 dpi, so a point is a pixel:
  // 12.5 pixels are passed as 800.
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixelsPerEm * kFixedPoint), 0, 0) ||
      FT_Load_Char(face, character, flags)) {
    return {};
  }
  // Done after hinting and before rendering, so that the shift shows in the coverage: 0.25 moves
  // the outline by 16/64 of a pixel.
  FT_Outline_Translate(&face->glyph->outline, static_cast<FT_Pos>(shift * kFixedPoint), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};

  const FT_Bitmap& source = face->glyph->bitmap;
  GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), face->glyph->bitmap_left,
                     face->glyph->bitmap_top};
  for (int row = 0; row < bitmap.height; ++row) {
    // Rows may be padded, so the source steps by its pitch while only the width is copied. The
    // buffer belongs to the face's glyph slot, which the next load overwrites.
    const uint8_t* first = source.buffer + static_cast<ptrdiff_t>(row) * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
  }
  return bitmap;
}

}  // namespace Velmora::ui
