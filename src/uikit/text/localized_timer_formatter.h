#pragma once

#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace Velmora {

// Writes time spans with the unit words of the interface language.
struct LocalizedTimerFormatter {
  // Only the units that are above zero: "1d 5m".
  static std::string FormatShort(Milliseconds timeSpan);
  // Every unit from the largest that is above zero: "1d 0h 5m 0s".
  static std::string FormatDetailed(Milliseconds timeSpan, std::string_view prefix = {});
};

}  // namespace Velmora
