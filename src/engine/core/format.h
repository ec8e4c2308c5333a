#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/time.h"

namespace Velmora {

// How numbers are written in a language.
struct Culture {
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";

  static const Culture& Invariant();
  // By tag, such as "sv-SE" or "ru".
  static const Culture& Named(std::string_view tag);
  // That of the interface language; invariant until one is set.
  static const Culture& Current();
  static void SetCurrent(std::string_view tag);
};

// Writes a number by a pattern. Halves round away from zero.
//   ""          as short as reads back the same
//   "n0", "N2"  grouped digits, that many decimals
//   "f1", "F2"  that many decimals
//   "d2", "X2"  at least that many digits, decimal or hexadecimal
//   "00", "0.##", "#,0.0"  a digit for each 0, an optional digit for each #, grouped when there is a comma
std::string FormatNumber(double value, std::string_view pattern, const Culture& culture = Culture::Current());

// Writes an instant by a pattern of yyyy, yy, MM, dd, HH, mm and ss; anything else is copied.
enum class Zone { Utc, Local };
std::string FormatDate(UtcTime time, std::string_view pattern, Zone zone = Zone::Utc);

// One value for Format.
class FormatArgument {
 public:
  FormatArgument(std::integral auto value) : _value(static_cast<int64_t>(value)) {}
  FormatArgument(float value) : _value(value) {}
  FormatArgument(double value) : _value(value) {}
  FormatArgument(UtcTime value) : _value(value) {}
  FormatArgument(std::string value) : _value(std::move(value)) {}
  FormatArgument(std::string_view value) : _value(std::string(value)) {}
  FormatArgument(const char* value) : _value(std::string(value)) {}

  std::string Write(std::string_view pattern, const Culture& culture) const;

 private:
  std::variant<int64_t, float, double, UtcTime, std::string> _value;
};

// Fills "{0}", "{0:00}", "{1:0.##}"; "{{" and "}}" are braces. Patterns come from translations too, so a place that
// is malformed or has no value stays as it is written.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> values,
                       const Culture& culture = Culture::Current());

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  const std::initializer_list<FormatArgument> list = {FormatArgument(values)...};
  return FormatList(pattern, {list.begin(), list.size()});
}

}  // namespace Velmora
