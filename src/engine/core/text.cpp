/*
 * Handles UTF-8 text as code points, as whole strings and through regular expressions. Decode,
 * Length, Left and Trim all walk the text with NextCharacter, so they agree on where a character
 * ends and how malformed bytes count. Case mapping and Regex convert to ICU's UTF-16 strings and
 * back, while Split, the free Replace and both escapes work on bytes. Nothing is kept between
 * calls except a Regex's compiled pattern, which its copies share.
 */
#include "engine/core/text.h"

#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Velmora::Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

icu::UnicodeString ToIcu(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
  std::string result;
  text.toUTF8String(result);
  return result;
}

bool IsAsciiAlphanumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  // std::from_chars takes a minus sign but no plus, so one plus is dropped first. "+-5" keeps its
  // plus and therefore fails instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end check rejects "12px", and the error covers empty text and values out of range, such as
  // 3000000000 for an int32_t. std::from_chars accepts "inf" and "nan" for floats, which isfinite
  // turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

}  // namespace

char32_t NextCharacter(std::string_view text, size_t& offset) {
  // At the end this returns 0 and leaves the offset alone. A NUL inside the text also reads as 0,
  // so loops must test the offset, not the result.
  if (offset >= text.size()) return 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data()) + offset;
  // No character is longer than U8_MAX_LENGTH bytes, and the cap keeps the cast to int32_t in
  // range for a text of any size.
  const auto available = static_cast<int32_t>(std::min<size_t>(text.size() - offset, U8_MAX_LENGTH));
  int32_t length = 0;
  UChar32 character = 0;
  U8_NEXT(bytes, length, available, character);
  // On malformed input U8_NEXT may have passed several bytes, so its length is ignored. The bytes
  // E2 82 41 read as U+FFFD, U+FFFD and "A": the good byte behind a cut-off sequence is not lost.
  offset += character < 0 ? 1 : length;
  return character < 0 ? kReplacement : static_cast<char32_t>(character);
}

void Append(std::string& text, char32_t character) {
  // U8_APPEND_UNSAFE does not check its input, and neither surrogates nor values above 10FFFF have
  // a valid UTF-8 form, so they are replaced beforehand.
  if (character > 0x10FFFF || U_IS_SURROGATE(character)) character = kReplacement;
  char bytes[U8_MAX_LENGTH];
  int length = 0;
  U8_APPEND_UNSAFE(bytes, length, character);
  text.append(bytes, length);
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

int Length(std::string_view text) {
  int length = 0;
  for (size_t offset = 0; offset < text.size(); ++length) NextCharacter(text, offset);
  return length;
}

// The result is a view into the caller's text and never cuts a character in half. A count of zero
// or less gives an empty view.
std::string_view Left(std::string_view text, int count) {
  size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) NextCharacter(text, offset);
  return text.substr(0, offset);
}

// The root locale keeps the result the same whatever the language of the machine. The length may
// change: "ß" becomes "SS".
std::string ToUpper(std::string_view text) { return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot())); }
std::string ToLower(std::string_view text) { return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot())); }
std::string ToTitle(std::string_view text) { return FromIcu(ToIcu(text).toTitle(nullptr, icu::Locale::getRoot())); }
bool IsSpace(char32_t character) { return u_isUWhiteSpace(static_cast<UChar32>(character)); }

std::string_view Trim(std::string_view text) {
  // Both start at the end of the text, so text that is all white space gives an empty view. For "
  // ab " the loop leaves first at 2 and end at 4.
  size_t first = text.size();
  size_t end = text.size();
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    if (IsSpace(NextCharacter(text, offset))) continue;
    first = std::min(first, start);
    end = offset;
  }
  return text.substr(first, end - first);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    // "a,,b" gives "a", "" and "b". Without a separator the whole rest is the last piece, so empty
    // text gives one empty piece rather than none.
    const size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 for ever, so it leaves the text unchanged. The search goes
  // on behind each match and never looks at inserted text: replacing "aa" by "a" in "aaa" gives
  // "aa".
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string EscapeForUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsAsciiAlphanumeric(c) || std::string_view("-._~").find(c) != text.npos) {
      escaped += c;
    } else {
      // The cast stops bytes from 0x80 up from being formatted as negative numbers. Each byte of a
      // character is encoded by itself, so "é" becomes "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::optional<int32_t> ParseInt(std::string_view text) { return Parse<int32_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

struct Regex::Pattern {
  // The matcher reads `text` in place.
  std::unique_ptr<icu::RegexMatcher> Match(const icu::UnicodeString& text) const {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(text, status));
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return matcher;
  }

  std::unique_ptr<icu::RegexPattern> compiled;
};

Regex::Regex(std::string_view pattern, Case letterCase) {
  UErrorCode status = U_ZERO_ERROR;
  const uint32_t flags = letterCase == Case::Ignore ? UREGEX_CASE_INSENSITIVE : 0;
  auto made = std::make_shared<Pattern>();
  made->compiled.reset(icu::RegexPattern::compile(ToIcu(pattern), flags, status));
  if (U_FAILURE(status)) throw std::invalid_argument(fmt::format("Bad pattern {}: {}", pattern, u_errorName(status)));
  _pattern = std::move(made);
}

std::string Regex::Escape(std::string_view text) {
  std::string pattern;
  for (const char c : text) {
    // A backslash before a letter or digit could give it a special meaning, as in \d, and one
    // before a byte from 0x80 up would break a multi-byte character apart. Neither kind needs
    // escaping.
    if (static_cast<unsigned char>(c) < 0x80 && !IsAsciiAlphanumeric(c)) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

std::string Regex::Replace(std::string_view text,
                           const std::function<std::string(std::string_view)>& replacement) const {
  // This must be a named variable that outlives the matcher, which refers to it.
  const icu::UnicodeString subject = ToIcu(text);
  const auto matcher = _pattern->Match(subject);
  UErrorCode status = U_ZERO_ERROR;
  std::string result;
  // The end of the last match, in UTF-16 units of `subject`. With digits as the pattern, "a1b22c"
  // is put together from "a", the replacement of "1", "b", the replacement of "22", and finally
  // the tail "c".
  int32_t copied = 0;
  while (matcher->find()) {
    result += FromIcu(subject.tempSubStringBetween(copied, matcher->start(status)));
    result += replacement(FromIcu(matcher->group(status)));
    copied = matcher->end(status);
  }
  return result + FromIcu(subject.tempSubString(copied));
}

}  // namespace Velmora::Text
