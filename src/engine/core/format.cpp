/*
 * Writes numbers and instants by patterns and fills them into larger texts. FormatList finds the
 * places between braces, FillPlace picks the value for one, and FormatArgument::Write chooses the
 * writer by the value's type. A number is turned into decimal digits, its pattern into a
 * NumberLayout, and LayOut joins the two with the culture's separators. Cultures are looked up
 * once per tag and kept, and the current one is shared by all callers.
 */
#include "engine/core/format.h"

#include <fmt/core.h>
#include <unicode/dcfmtsym.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <map>
#include <optional>

#include "engine/core/text.h"

namespace Velmora {
namespace {

constexpr int kMaxDigits = 99;
constexpr std::string_view kPlaceholders = "0#";

// Points into the map kept by Culture::Named, whose entries are not removed.
const Culture* currentCulture = nullptr;

// A number as its decimal digits, so that it is rounded as it reads and not as it is stored.
struct Digits {
  template <class Number>
  explicit Digits(Number value) {
    char buffer[400];  // holds any double without an exponent
    char* end = nullptr;
    if constexpr (std::integral<Number>) {
      end = std::to_chars(buffer, std::end(buffer), value).ptr;
    } else {
      // Gives the shortest digits that read back as the same value. 1.005 is stored slightly below
      // that, yet becomes "1.005" and so rounds to 1.01 at two decimals. A float keeps its own
      // type up to here, so 0.1f gives "0.1".
      end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr;
    }
    negative = buffer[0] == '-';
    const std::string_view text(buffer + negative, end);
    // Without a point all digits are whole, and the clamped positions leave the fraction empty.
    const size_t point = std::min(text.find('.'), text.size());
    whole = text.substr(0, point);
    fraction = text.substr(std::min(point + 1, text.size()));
  }

  void Round(size_t decimals) {
    if (fraction.size() <= decimals) return;
    // The sign is held apart, so rounding the digits up moves away from zero. 9.96 to one decimal
    // carries through the fraction and the whole part, leaving "0" and "0", and the last carry
    // puts "1" in front: 10.0.
    bool carry = fraction[decimals] >= '5';
    fraction.resize(decimals);
    for (std::string* part : {&fraction, &whole}) {
      for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
      }
    }
    if (carry) whole.insert(0, "1");
  }

  bool negative = false;
  std::string whole;
  std::string fraction;
};

// The prefix and suffix are views into the pattern, which must outlive the layout.
struct NumberLayout {
  size_t minWhole = 1;
  size_t minDecimals = 0;
  size_t maxDecimals = std::string::npos;
  bool grouped = false;
  std::string_view prefix;
  std::string_view suffix;
};

// The count after the letter of a pattern such as "N2": -1 when there is none, empty for another kind of pattern.
std::optional<int> StandardCount(std::string_view pattern, std::string_view letters) {
  if (pattern.empty() || letters.find(pattern[0]) == letters.npos) return {};
  if (pattern.size() == 1) return -1;
  const auto count = Text::ParseInt(pattern.substr(1));
  // A count that is malformed or above kMaxDigits makes the caller read the pattern as a custom
  // one.
  return count && *count >= 0 && *count <= kMaxDigits ? count : std::nullopt;
}

NumberLayout ReadLayout(std::string_view pattern) {
  if (const auto count = StandardCount(pattern, "nNfF")) {
    const size_t decimals = *count < 0 ? 2 : *count;
    return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = pattern[0] == 'n' || pattern[0] == 'N'};
  }
  if (const auto count = StandardCount(pattern, "dD")) {
    // A bare "D" has the count -1 and is read as "D1". Decimals are rounded away, so 2.5 gives 3.
    return {.minWhole = static_cast<size_t>(std::max(*count, 1)), .maxDecimals = 0};
  }
  const size_t first = pattern.find_first_of("0#.");
  const size_t last = pattern.find_last_of(kPlaceholders);
  if (last == pattern.npos) return {};

  // "#,0.0" has the whole part "#,0" and the fraction "0": at least one whole digit, exactly one
  // decimal, grouped. It writes 1234.56 as 1,234.6 in the invariant culture.
  const std::string_view body = pattern.substr(first, last + 1 - first);
  const std::string_view whole = body.substr(0, body.find('.'));
  const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
  return {.minWhole = static_cast<size_t>(std::ranges::count(whole, '0')),
          .minDecimals = fraction.rfind('0') + 1,
          .maxDecimals = fraction.size(),
          .grouped = whole.find(',') != whole.npos,
          .prefix = pattern.substr(0, first),
          .suffix = pattern.substr(last + 1)};
}

std::string LayOut(Digits digits, const NumberLayout& layout, const Culture& culture) {
  digits.Round(layout.maxDecimals);
  auto& [negative, whole, fraction] = digits;
  // Zeros that carry no value are stripped here and put back below as far as the layout asks, so
  // "#.##" writes 0.5 as ".5".
  whole.erase(0, whole.find_first_not_of('0'));
  fraction.erase(fraction.find_last_not_of('0') + 1);
  // The sign is decided after rounding, so that -0.004 with "F2" reads 0.00 and not -0.00. It
  // stands before the prefix.
  std::string text = negative && !(whole.empty() && fraction.empty()) ? "-" : "";
  if (whole.size() < layout.minWhole) whole.insert(0, layout.minWhole - whole.size(), '0');
  if (fraction.size() < layout.minDecimals) fraction.resize(layout.minDecimals, '0');

  text += layout.prefix;
  for (size_t i = 0; i < whole.size(); ++i) {
    // A separator goes where the digits left are a multiple of three: in 1234567, before the 2 and
    // before the 5. Padding zeros count as digits.
    if (layout.grouped && i > 0 && (whole.size() - i) % 3 == 0) text += culture.groupSeparator;
    text += whole[i];
  }
  if (!fraction.empty()) text += culture.decimalSeparator + fraction;
  return text.append(layout.suffix);
}

template <class Number>
std::string WriteNumber(Number value, std::string_view pattern, const Culture& culture) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
  if (const auto count = StandardCount(pattern, "xX")) {
    // Hexadecimal shows the nearest integer as 64 bits, so 254.6 gives "ff" and -1 gives sixteen
    // f's.
    const auto bits = static_cast<uint64_t>(std::llround(static_cast<long double>(value)));
    const std::string text = fmt::format("{:0{}x}", bits, std::max(*count, 1));
    return pattern[0] == 'X' ? Text::ToUpper(text) : text;
  }
  return LayOut(Digits(value), ReadLayout(pattern), culture);
}

// What stands between the braces, filled in; empty when it names no value.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> values,
                                     const Culture& culture) {
  const size_t colon = std::min(place.find(':'), place.size());
  const auto index = Text::ParseInt(place.substr(0, colon));
  if (!index || *index < 0 || *index >= std::ssize(values)) return {};
  // A place without a colon passes on an empty pattern.
  return values[*index].Write(place.substr(std::min(colon + 1, place.size())), culture);
}

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture invariant;
  return invariant;
}

const Culture& Culture::Named(std::string_view tag) {
  // A map's entries do not move when others are added, so the references handed out stay valid.
  static std::map<std::string, Culture, std::less<>> known;
  if (const auto found = known.find(tag); found != known.end()) return found->second;

  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(icu::Locale::forLanguageTag(std::string(tag), status), status);
  if (U_FAILURE(status)) return Invariant();
  // The defaults are emptied first because toUTF8String appends to the string it is given.
  Culture culture{"", ""};
  symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(culture.groupSeparator);
  symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(culture.decimalSeparator);
  return known.emplace(tag, std::move(culture)).first->second;
}

const Culture& Culture::Current() { return currentCulture ? *currentCulture : Invariant(); }

void Culture::SetCurrent(std::string_view tag) { currentCulture = &Named(tag); }

std::string FormatNumber(double value, std::string_view pattern, const Culture& culture) {
  return WriteNumber(value, pattern, culture);
}

std::string FormatDate(UtcTime time, std::string_view pattern, Zone zone) {
  // Floor, unlike truncation, puts an instant before 1970 in the second it belongs to.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  std::tm date{};
  (zone == Zone::Local ? localtime_r : gmtime_r)(&seconds, &date);
  // "yyyy" must come before "yy", which would otherwise match twice inside it. The values written
  // are digits, so later names cannot match them.
  const std::pair<std::string_view, int> fields[] = {
      {"yyyy", date.tm_year + 1900}, {"yy", date.tm_year % 100}, {"MM", date.tm_mon + 1}, {"dd", date.tm_mday},
      {"HH", date.tm_hour},          {"mm", date.tm_min},        {"ss", date.tm_sec}};

  std::string text(pattern);
  // The name's length is also the least width, so month 7 fills "MM" as 07.
  for (const auto& [name, value] : fields) text = Text::Replace(text, name, fmt::format("{:0{}}", value, name.size()));
  return text;
}

std::string FormatArgument::Write(std::string_view pattern, const Culture& culture) const {
  return std::visit(
      [&]<class Value>(const Value& value) {
        if constexpr (std::same_as<Value, std::string>) {
          // Text ignores its pattern.
          return value;
        } else if constexpr (std::same_as<Value, UtcTime>) {
          return FormatDate(value, pattern.empty() ? "dd.MM.yyyy HH:mm:ss" : pattern);
        } else {
          return WriteNumber(value, pattern, culture);
        }
      },
      _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> values, const Culture& culture) {
  std::string text;
  while (!pattern.empty()) {
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      // Drops one brace of the pair; the other is copied below without being taken for the start
      // of a place, so "{{0}" gives "{0}".
      pattern.remove_prefix(1);
    } else if (const size_t end = pattern[0] == '{' ? pattern.find('}') : pattern.npos; end != pattern.npos) {
      if (const auto filled = FillPlace(pattern.substr(1, end - 1), values, culture)) {
        // The filled text is not scanned again, so braces inside a value stay as they are.
        text += *filled;
        pattern.remove_prefix(end + 1);
        continue;
      }
    }
    // After a place that cannot be filled, one brace is copied and the scan goes on right behind
    // it. In "{x {0}" the first brace stays and the inner place is still filled.
    text += pattern[0];
    pattern.remove_prefix(1);
  }
  return text;
}

}  // namespace Velmora
