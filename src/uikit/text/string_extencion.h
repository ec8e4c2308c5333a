#pragma once

#include <cstdint>
#include <string>

namespace Velmora {

struct StringExtencion {
  // Digits in groups of three, parted by no-break spaces, in every language.
  static std::string ToNumberString(int64_t value);
};

}  // namespace Velmora
