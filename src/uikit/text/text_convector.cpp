/*
 * Wraps strings in rich-text tags and picks the form of the word for days that fits a number. Clan
 * and nickname go through Literal before any tag is put round them, so markup inside them is not
 * read as such.
 */
#include "uikit/text/text_convector.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/services/terms.h"
#include "engine/ui/literal.h"

namespace Velmora {
namespace {

std::string_view DayTerm(int days) {
  // The other languages keep their singular under the first term, and it fits one day only.
  if (Terms::Language() != LanguageType::Russian && days != 1) return "Game/Дней";
  const int lastDigit = days % 10;
  // The tens digit: 11 and 111 both give 1, so they do not take the singular that their last digit
  // suggests.
  const bool isTeen = days % 100 / 10 == 1;
  if (isTeen || lastDigit < 1 || lastDigit > 4) return "Game/Дней";
  // So 21 takes the first form and 23 the second, while 25 and 30 have left above.
  return lastDigit == 1 ? "Game/День" : "Game/Дня";
}

}  // namespace

std::string TextConvector::ClanAndNickname(std::string_view clan, std::string_view nickname) {
  if (clan.empty()) return Literal(nickname);
  return Colored(ClanColor, "[" + Literal(clan) + "]") + " " + Literal(nickname);
}

std::string TextConvector::Colored(std::string_view color, std::string_view text) {
  return fmt::format("<color={}>{}</color>", color, text);
}

std::string TextConvector::CrossedOutText(std::string_view text) { return fmt::format("<s>{}</s>", text); }

std::string TextConvector::RemoveCrossedOutText(std::string_view text) {
  return Text::Replace(Text::Replace(text, "<s>", ""), "</s>", "");
}

std::string TextConvector::DeclinationOfDays(int days) { return fmt::format("{} {}", days, Translate(DayTerm(days))); }

}  // namespace Velmora
