/*
 * Formats whole numbers with one fixed culture, built on first use: 1234567 becomes three groups
 * without decimals.
 */
#include "uikit/text/string_extencion.h"

#include "engine/core/format.h"

namespace Velmora {

std::string StringExtencion::ToNumberString(int64_t value) {
  static const Culture kNoBreakSpaces{.groupSeparator = "\u00A0"};
  return FormatNumber(static_cast<double>(value), "n0", kNoBreakSpaces);
}

}  // namespace Velmora
