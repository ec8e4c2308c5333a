#include "uikit/text/string_extencion.h"

namespace Velmora {

std::string StringExtencion::ToNumberString(int64_t value) {
  constexpr size_t kGroup = 3;
  std::string text = std::to_string(value);
  const size_t firstDigit = value < 0 ? 1 : 0;
  for (size_t end = text.size(); end > firstDigit + kGroup;) {
    end -= kGroup;
    text.insert(end, "\u00A0");
  }
  return text;
}

}  // namespace Velmora
