#pragma once

#include <string>

namespace Velmora {

// "01:05"; the minutes may exceed 99. A negative time reads as zero.
std::string GetTimeStringFormat(int seconds);
// "01:02:05".
std::string GetTimeStringFormatHMS(int seconds);

}  // namespace Velmora
