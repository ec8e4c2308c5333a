#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/rich_text.h"

namespace Velmora::ui {

/// A character at its place in a line.
struct PlacedCharacter {
  StyledCharacter style;
  float x = 0;  ///< Units from the start of the line.
  float advance = 0;
};

/// A run of `TextLayout::characters` on one baseline.
struct TextLine {
  size_t first = 0;
  size_t count = 0;
  float width = 0;     ///< Without the spaces at which the line was wrapped.
  float baseline = 0;  ///< Units below the top of the text.
  float bottom = 0;
};

/// A text broken into lines.
struct TextLayout {
  std::vector<PlacedCharacter> characters;
  std::vector<TextLine> lines;
  Vec2 size{0};
  bool splitsWord = false;  ///< A word was wider than a whole line.
};

/// Wraps at spaces and after hyphens so that no line is wider than `width`. `scale` multiplies every size.
TextLayout LayOutText(std::span<const StyledCharacter> text, float width, float scale = 1);

/// The narrowest width at which no word has to be split.
float WidestWord(std::span<const StyledCharacter> text);

/// Drops what does not fit into `room` and ends the rest with an ellipsis.
void Truncate(TextLayout& layout, Vec2 room);

}  // namespace Velmora::ui
