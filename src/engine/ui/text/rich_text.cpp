#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <array>

#include "engine/core/text.h"
#include "engine/ui/literal.h"

namespace Velmora {
namespace {

// A code point that Unicode sets aside for private use inside a program stands for a "<" that opens no tag.
constexpr char32_t kLiteralBracket = 0xFDD0;

}  // namespace

std::string Literal(std::string_view text) {
  static const std::string bracket = Text::Encode({&kLiteralBracket, 1});
  return Text::Replace(text, "<", bracket);
}

namespace ui {
namespace {

// Bytes searched for the closing bracket, itself included, so at most 23 may stand between the
// brackets; a longer run is shown as typed.
constexpr size_t kLongestTag = 24;
constexpr float kLargestSize = 400;

// The names match exactly, in lower case; any other value is left to Color::Parse.
std::optional<Color> ParseColor(std::string_view value) {
  static constexpr std::array<std::pair<std::string_view, uint32_t>, 8> kNames{{{"white", 0xFFFFFF},
                                                                                {"black", 0x000000},
                                                                                {"grey", 0x808080},
                                                                                {"red", 0xFF0000},
                                                                                {"orange", 0xFF8000},
                                                                                {"yellow", 0xFFEB04},
                                                                                {"green", 0x00C000},
                                                                                {"blue", 0x0000FF}}};
  for (const auto& [name, rgb] : kNames) {
    if (value == name) return Color::Hex(rgb);
  }
  return Color::Parse(value);
}

/// The tags that are open at a point of the text.
class OpenTags {
 public:
  OpenTags(float size, bool bold) : _sizes{size}, _alwaysBold(bold) {}

  /// `tag` is what stands between the brackets. False when it is not a tag.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    if (int* depth = DepthOf(tag)) return ++*depth > 0;

    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = tag.substr(0, equals);
    std::string_view value = tag.substr(equals + 1);
    // Quotes are optional: size="30" reads as size=30.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (name == "size") return OpenSize(value);
    // An unreadable colour pushes nothing and returns false, so the tag appears in the text.
    const std::optional<Color> color = name == "color" ? ParseColor(value) : std::nullopt;
    if (color) _colors.push_back(*color);
    return color.has_value();
  }

  StyledCharacter Style(char32_t character) const {
    return {character,
            _sizes.back(),
            _colors.empty() ? std::nullopt : std::optional(_colors.back()),
            _alwaysBold || _bold > 0,
            _italic > 0,
            _struck > 0};
  }

 private:
  int* DepthOf(std::string_view name) {
    return name == "b" ? &_bold : name == "i" ? &_italic : name == "s" ? &_struck : nullptr;
  }

  // A percentage refers to the label's own size at the bottom of the stack, not to the enclosing
  // tag: with a base of 20, 150% gives 30 even inside size=40.
  bool OpenSize(std::string_view value) {
    const bool percent = value.ends_with('%');
    const std::optional<float> number = Text::ParseFloat(value.substr(0, value.size() - percent));
    if (!number || *number <= 0) return false;
    _sizes.push_back(std::min(percent ? _sizes.front() * *number / 100 : *number, kLargestSize));
    return true;
  }

  // Each kind of tag closes on its own, so tags may overlap without nesting. A known name returns
  // true even with nothing open, which is what drops a stray closing tag.
  bool Close(std::string_view name) {
    int* depth = DepthOf(name);
    if (depth && *depth > 0) --*depth;
    if (name == "size" && _sizes.size() > 1) _sizes.pop_back();
    if (name == "color" && !_colors.empty()) _colors.pop_back();
    return depth || name == "size" || name == "color";
  }

  // Never empty: it starts with the label's size, which Close does not pop, so Style can read the
  // back unchecked.
  std::vector<float> _sizes;
  std::vector<Color> _colors;
  int _bold = 0;
  int _italic = 0;
  int _struck = 0;
  bool _alwaysBold;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float size, bool bold) {
  std::vector<StyledCharacter> characters;
  OpenTags tags(size, bold);
  for (size_t offset = 0; offset < text.size();) {
    char32_t character = Text::NextCharacter(text, offset);
    if (character == '<') {
      // The offset is already past the "<". When no tag follows, control falls through and the
      // bracket becomes an ordinary character.
      const size_t length = text.substr(offset, kLongestTag).find('>');
      if (length != std::string_view::npos && tags.Apply(text.substr(offset, length))) {
        offset += length + 1;
        continue;
      }
    }
    // This must follow the tag test, or a bracket from Literal could open a tag.
    if (character == kLiteralBracket) character = '<';
    if (character == '\t') character = ' ';
    // Other control characters vanish, so "\r\n" leaves a single line break.
    if (character >= ' ' || character == '\n') characters.push_back(tags.Style(character));
  }
  return characters;
}

std::string StripTags(std::string_view text) {
  std::string plain;
  for (const StyledCharacter& styled : ParseRichText(text, 1, false)) Text::Append(plain, styled.character);
  return plain;
}

}  // namespace ui
}  // namespace Velmora
