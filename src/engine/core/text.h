#pragma once

// Text is UTF-8 throughout. A "character" is a code point.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Text {

// Reads the character at `offset` and moves past it. Malformed bytes read as U+FFFD, one at a time.
char32_t NextCharacter(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
// In characters.
int Length(std::string_view text);
// The first `count` characters.
std::string_view Left(std::string_view text, int count);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// Each word starts with a capital.
std::string ToTitle(std::string_view text);
bool IsSpace(char32_t character);

// Without white space at either end.
std::string_view Trim(std::string_view text);
// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Percent-encodes all but letters, digits and "-._~".
std::string EscapeForUrl(std::string_view text);

// Strict: an optional sign and the number, with nothing before or after, within range, finite, "." as the point.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// A regular expression over Unicode text. A malformed pattern throws std::invalid_argument.
class Regex {
 public:
  enum class Case { Exact, Ignore };

  explicit Regex(std::string_view pattern, Case letterCase = Case::Exact);
  // The pattern that matches exactly this text.
  static std::string Escape(std::string_view text);

  // Puts what `replacement` makes of each match in its place.
  std::string Replace(std::string_view text, const std::function<std::string(std::string_view)>& replacement) const;

 private:
  struct Pattern;
  std::shared_ptr<const Pattern> _pattern;
};

}  // namespace Velmora::Text
