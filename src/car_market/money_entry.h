#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/fwd.h"

namespace Velmora::UI::Market::CarMarket {

// An amount typed into one of the market's money fields (a minimal price, a bid): spaces and no-break spaces are
// dropped, a minus sign empties the field, and the rest reads as a whole number, at most 999 999 999, written back in
// groups of three parted by no-break spaces.
struct MoneyEntry {
  static constexpr int32_t MaxPrice = 999'999'999;

  enum class Field { Keep, Empty, Rewrite };

  int32_t value = 0;
  Field field = Field::Keep;
  std::string text;  // what the field shows after a rewrite

  static MoneyEntry Read(std::string_view typed);
  // Reads what the field holds and writes it back without a change notification, the caret at the end.
  static int32_t Apply(ui::InputField& field, std::string_view typed);
};

}  // namespace Velmora::UI::Market::CarMarket
