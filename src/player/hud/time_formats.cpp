/*
 * Turns seconds into clock text, the hour form reusing the minute form for what is left.
 */
#include "player/hud/time_formats.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmora {

std::string GetTimeStringFormat(int seconds) {
  seconds = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string GetTimeStringFormatHMS(int seconds) {
  seconds = std::max(seconds, 0);
  // 3725 is 1 hour and 125 seconds, hence "01:02:05".
  return fmt::format("{:02}:{}", seconds / 3600, GetTimeStringFormat(seconds % 3600));
}

}  // namespace Velmora
