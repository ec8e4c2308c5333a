#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Velmora::ui {

/// One character of a label, with what the tags around it ask for.
struct StyledCharacter {
  char32_t character = 0;
  float size = 0;  ///< Units per em.
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
  bool struck = false;
};

/// Reads the tags `b`, `i`, `s`, `size` (units or a percentage) and `color` (#RGB, #RRGGBB, #RRGGBBAA or a name).
/// A closing tag with nothing to close is dropped; whatever is not a known tag is shown as typed.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float size, bool bold);

/// What a reader sees of a rich text.
std::string StripTags(std::string_view text);

}  // namespace Velmora::ui
