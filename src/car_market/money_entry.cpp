/*
 * Turns text typed into a money field into an amount and decides what the field then shows. Read
 * makes the decision without touching the field and Apply carries it out, so Keep leaves the text
 * alone.
 */
#include "car_market/money_entry.h"

#include <charconv>

#include "engine/ui/widgets/input_field.h"
#include "uikit/text/string_extencion.h"

namespace Velmora::UI::Market::CarMarket {

MoneyEntry MoneyEntry::Read(std::string_view typed) {
  std::string digits;
  digits.reserve(typed.size());
  for (size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] == ' ') continue;
    // A no-break space takes two bytes in UTF-8, so the second one is skipped as well.
    if (typed.substr(i, 2) == "\u00A0") {
      ++i;
      continue;
    }
    digits += typed[i];
  }
  if (digits.empty()) return {};
  if (digits.find('-') != std::string::npos) return {.field = Field::Empty};
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must use up the whole text: "12a" stops at the letter and counts as 0.
  if (error != std::errc() || end != digits.data() + digits.size()) value = 0;
  if (value >= 1'000'000'000) value = MaxPrice;
  const auto amount = static_cast<int32_t>(value);
  return {.value = amount, .field = Field::Rewrite, .text = StringExtencion::ToNumberString(amount)};
}

int32_t MoneyEntry::Apply(ui::InputField& field, std::string_view typed) {
  const MoneyEntry entry = Read(typed);
  if (entry.field == Field::Empty) field.SetTextSilently("");
  if (entry.field == Field::Rewrite) {
    field.SetTextSilently(entry.text);
    if (field.HasFocus()) field.Focus();  // which puts the caret at the end
  }
  return entry.value;
}

}  // namespace Velmora::UI::Market::CarMarket
