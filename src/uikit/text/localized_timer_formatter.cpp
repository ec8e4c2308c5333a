/*
 * Splits a time span into days, hours, minutes and seconds, each followed by its translated unit.
 * What is left below a second is dropped.
 */
#include "uikit/text/localized_timer_formatter.h"

#include "engine/services/terms.h"

namespace Velmora {
namespace {

constexpr std::pair<Milliseconds, std::string_view> kUnits[] = {
    {std::chrono::days(1), "Mobile/Offer/Days"},
    {std::chrono::hours(1), "Mobile/Offer/Hours"},
    {std::chrono::minutes(1), "Mobile/Offer/Minutes"},
    {std::chrono::seconds(1), "Mobile/Offer/Seconds"},
};

// With unit words h, m and s, 3,605,000 ms gives "1h 0m 5s" when later zeros are kept and "1h 5s"
// when not. A span under one second returns the text as it came.
std::string Write(Milliseconds timeSpan, std::string text, bool keepsLaterZeros) {
  bool hasBegun = false;
  for (const auto& [unit, term] : kUnits) {
    const int64_t count = timeSpan / unit;
    timeSpan %= unit;
    if (count <= 0 && !(hasBegun && keepsLaterZeros)) continue;
    hasBegun = true;
    text += (text.empty() ? "" : " ") + std::to_string(count) + Translate(term);
  }
  return text;
}

}  // namespace

std::string LocalizedTimerFormatter::FormatShort(Milliseconds timeSpan) { return Write(timeSpan, {}, false); }

std::string LocalizedTimerFormatter::FormatDetailed(Milliseconds timeSpan, std::string_view prefix) {
  return Write(timeSpan, std::string(prefix), true);
}

}  // namespace Velmora
