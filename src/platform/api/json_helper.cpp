/*
 * Picks single members out of JSON text by searching for their quoted names, and builds one
 * request body. FindMember hands the text after each matching name to a reader, which takes it or
 * lets the search go on. Both string readers use TakeString, which finds the closing quote and has
 * Unescape decode what lies between.
 */
#include "platform/api/json_helper.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/text.h"

namespace Velmora::JsonHelper {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kNull = "null";
constexpr size_t kHexDigits = 4;

std::string_view SkipSpace(std::string_view text) {
  // For blank text the search gives npos, which substr would reject by throwing; the min turns it
  // into the size, and the result is empty.
  return text.substr(std::min(text.find_first_not_of(" \t\r\n\f\v"), text.size()));
}

// Offers `read` the text from the value of each member of that name onwards, until it takes one.
template <class Read>
auto FindMember(std::string_view json, std::string_view name, Read read) -> decltype(read(json)) {
  if (Text::Trim(name).empty()) return std::nullopt;
  const std::string quoted = fmt::format("\"{}\"", name);
  for (size_t at = json.find(quoted); at != kNone; at = json.find(quoted, at + 1)) {
    const std::string_view rest = SkipSpace(json.substr(at + quoted.size()));
    // The quoted name can also turn up as a value. In {"a":"port","port":2} the first "port" is
    // followed by a comma and skipped, the second by a colon.
    if (!rest.starts_with(':')) continue;
    if (auto value = read(SkipSpace(rest.substr(1)))) return value;
  }
  return std::nullopt;
}

// Reads the quoted string at the start of the text, and moves past it.
std::optional<std::string> TakeString(std::string_view& text) {
  if (!text.starts_with('"')) return std::nullopt;
  // A backslash takes the next character with it, so an escaped quote does not end the string. In
  // "a\"b" the index goes 1, 2, 4, 5 and stops at the last quote. If no closing quote is found,
  // the text is not moved.
  for (size_t i = 1; i < text.size(); i += text[i] == '\\' ? 2 : 1) {
    if (text[i] != '"') continue;
    const std::string_view content = text.substr(1, i - 1);
    text.remove_prefix(i + 1);
    return Unescape(content);
  }
  return std::nullopt;
}

std::optional<char32_t> TakeCodeUnit(std::string_view& text) {
  if (text.size() < kHexDigits) return std::nullopt;
  unsigned unit = 0;
  const char* end = text.data() + kHexDigits;
  // All four characters must be hex digits. "00g1" stops the parse early and is refused, with the
  // text left in place.
  if (std::from_chars(text.data(), end, unit, 16).ptr != end) return std::nullopt;
  text.remove_prefix(kHexDigits);
  return unit;
}

// `text` starts after the "\u". A character beyond the basic plane comes as two escapes.
void AppendUnicode(std::string& result, std::string_view& text) {
  constexpr char32_t kHigh = 0xD800, kLow = 0xDC00, kSurrogateCount = 0x400, kFirstPaired = 0x10000, kUnknown = 0xFFFD;
  const std::optional<char32_t> unit = TakeCodeUnit(text);
  if (!unit) return;
  // The subtraction is unsigned: a unit below the range wraps to a huge number, so one comparison
  // checks both ends.
  if (*unit - kHigh < kSurrogateCount && text.starts_with("\\u")) {
    std::string_view rest = text.substr(2);
    if (const auto low = TakeCodeUnit(rest); low && *low - kLow < kSurrogateCount) {
      text = rest;
      // For D83D and DE00 this is 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. When the second escape
      // is no low half, the text has not moved past it, and it is read on its own.
      return Text::Append(result, kFirstPaired + (*unit - kHigh) * kSurrogateCount + (*low - kLow));
    }
  }
  // Half a pair on its own is no character, so the replacement character stands in for it.
  Text::Append(result, *unit - kHigh < 2 * kSurrogateCount ? kUnknown : *unit);
}

// `text` starts after the backslash.
void AppendEscaped(std::string& result, std::string_view& text) {
  constexpr std::string_view kLetters = "bfnrt";
  constexpr std::string_view kControls = "\b\f\n\r\t";
  const char escaped = text.front();
  text.remove_prefix(1);
  if (escaped == 'u') return AppendUnicode(result, text);
  // Letters and control characters are paired by position, so both lists need the same order.
  // Other characters, such as a quote, a slash or a backslash, stand for themselves.
  const size_t letter = kLetters.find(escaped);
  result += letter == kNone ? escaped : kControls[letter];
}

}  // namespace

std::string CreateRequestConnectionBody(int serverId, ServerPort port, ConnectionType connectionType) {
  // Doubled braces print as single ones: server 7 with Port1 and WebSocket gives
  // {"serverId":7,"port":1,"connectionType":2}.
  return fmt::format(R"({{"serverId":{},"port":{},"connectionType":{}}})", serverId, static_cast<int>(port),
                     static_cast<int>(connectionType));
}

std::optional<int> TryReadInt(std::string_view json, std::string_view name) {
  const auto digits = FindMember(json, name, [](std::string_view value) -> std::optional<std::string_view> {
    const size_t start = value.starts_with('-') ? 1 : 0;
    const size_t end = std::min(value.find_first_not_of("0123456789", start), value.size());
    // Needs at least one digit after the sign: "-12.5" gives "-12", while a lone "-" is refused
    // and the search goes on.
    return end > start ? std::optional(value.substr(0, end)) : std::nullopt;
  });
  return digits ? Text::ParseInt(*digits) : std::nullopt;
}

std::optional<std::string> TryReadString(std::string_view json, std::string_view name) {
  return FindMember(json, name,
                    [](std::string_view value) { return value.starts_with(kNull) ? "" : TakeString(value); });
}

std::optional<std::vector<std::string>> TryReadStringArray(std::string_view json, std::string_view name) {
  return FindMember(json, name, [](std::string_view value) -> std::optional<std::vector<std::string>> {
    std::vector<std::string> entries;
    if (value.starts_with(kNull)) return entries;
    const size_t end = value.starts_with('[') ? value.find(']') : kNone;
    if (end == kNone) return std::nullopt;
    for (value = value.substr(0, end); value.find('"') != kNone;) {
      value.remove_prefix(value.find('"'));
      std::optional<std::string> entry = TakeString(value);
      // TakeString has not moved past an unclosed quote, so another round would find the same one
      // forever. The entries read so far are kept.
      if (!entry) break;
      if (!Text::Trim(*entry).empty()) entries.push_back(std::move(*entry));
    }
    return entries;
  });
}

std::string Unescape(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const char next = text.front();
    text.remove_prefix(1);
    // A backslash at the very end has nothing to escape and is kept.
    if (next == '\\' && !text.empty()) {
      AppendEscaped(result, text);
    } else {
      result += next;
    }
  }
  return result;
}

}  // namespace Velmora::JsonHelper
