/*
 * Breaks styled characters into lines and gives each one its place. LayOutText asks FindLineEnd
 * for one line at a time, then stacks the lines by their largest character. WidestWord breaks at
 * the same points, so a width taken from it needs no split word. Truncate edits a finished layout,
 * whose sizes are already scaled.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/text/fonts.h"

namespace Velmora::ui {
namespace {

constexpr float kTolerance = 0.05f;  // Units: a text always fits the width that it was measured to have.
constexpr char32_t kEllipsis = U'…';

float AdvanceOf(const StyledCharacter& style) {
  if (style.character == '\n') return 0;
  return Fonts::Advance(style.bold ? Font::Bold : Font::Regular, style.character) * style.size;
}

bool IsBlank(char32_t character) { return character == ' ' || character == '\n'; }

// A hyphen counts only after a non-blank character: "well-known" may break behind it, while "-5"
// stays whole.
bool CanWrapAfter(std::span<const StyledCharacter> text, size_t index) {
  const char32_t character = text[index].character;
  return IsBlank(character) || (character == '-' && index > 0 && !IsBlank(text[index - 1].character));
}

/// One past the last character of the line that begins at `first`.
size_t FindLineEnd(std::span<const StyledCharacter> text, size_t first, float width, bool& splitsWord) {
  size_t lastWrap = first;
  float x = 0;
  for (size_t i = first; i < text.size(); ++i) {
    // The line break belongs to the line it ends, so a final one opens no empty line.
    if (text[i].character == '\n') return i + 1;
    x += AdvanceOf(text[i]);
    // Spaces may overhang the width. Requiring i > first puts at least one character on each line,
    // without which LayOutText would not advance. With characters 1 wide and a width of 4, "ab
    // cde" overflows at "d" and breaks before "c".
    if (x > width + kTolerance && text[i].character != ' ' && i > first) {
      if (lastWrap > first) return lastWrap;
      splitsWord = true;
      return i;
    }
    if (CanWrapAfter(text, i)) lastWrap = i + 1;
  }
  return text.size();
}

}  // namespace

TextLayout LayOutText(std::span<const StyledCharacter> text, float width, float scale) {
  TextLayout layout;
  layout.characters.reserve(text.size());
  for (size_t first = 0; first < text.size();) {
    // Dividing the width keeps the breaks in unscaled units: 300 at scale 2 breaks like 150 at
    // scale 1.
    const size_t end = FindLineEnd(text, first, width / scale, layout.splitsWord);
    TextLine line{.first = first, .count = end - first};
    float x = 0;
    float largest = 0;
    for (StyledCharacter style : text.subspan(first, line.count)) {
      style.size *= scale;
      const float advance = AdvanceOf(style);
      layout.characters.push_back({style, x, advance});
      x += advance;
      // Blanks count too, so an empty line takes its height from its line break's size.
      largest = std::max(largest, style.size);
      if (!IsBlank(style.character)) line.width = x;
    }
    // Here layout.size.y is still the bottom of the previous line; it moves on only after both
    // values are taken.
    line.baseline = layout.size.y + largest * Fonts::kAscent;
    line.bottom = layout.size.y + largest * Fonts::kLineHeight;
    layout.size = {std::max(layout.size.x, line.width), line.bottom};
    layout.lines.push_back(line);
    first = end;
  }
  return layout;
}

float WidestWord(std::span<const StyledCharacter> text) {
  float widest = 0;
  float word = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsBlank(text[i].character)) word += AdvanceOf(text[i]);
    widest = std::max(widest, word);
    if (CanWrapAfter(text, i)) word = 0;
  }
  return widest;
}

// Adds the ellipsis without testing whether anything overflowed. The first line stays even when it
// is too tall.
void Truncate(TextLayout& layout, Vec2 room) {
  if (layout.lines.empty()) return;
  while (layout.lines.size() > 1 && layout.lines.back().bottom > room.y + kTolerance) layout.lines.pop_back();

  TextLine& line = layout.lines.back();
  layout.characters.resize(line.first + line.count);
  PlacedCharacter ellipsis = layout.characters.back();
  ellipsis.style.character = kEllipsis;
  ellipsis.advance = AdvanceOf(ellipsis.style);
  // Drops characters from the end until a non-blank one leaves space for the ellipsis. With room
  // for 100 and an ellipsis of 10, a character ending at 98 goes and one ending at 88 stays. If
  // none fits, the ellipsis stands alone at 0.
  for (ellipsis.x = 0; layout.characters.size() > line.first; layout.characters.pop_back()) {
    const PlacedCharacter& last = layout.characters.back();
    if (IsBlank(last.style.character) || last.x + last.advance + ellipsis.advance > room.x) continue;
    ellipsis.x = last.x + last.advance;
    break;
  }
  layout.characters.push_back(ellipsis);
  line.count = layout.characters.size() - line.first;
  line.width = ellipsis.x + ellipsis.advance;
  layout.size = {std::min(layout.size.x, room.x), line.bottom};
}

}  // namespace Velmora::ui
