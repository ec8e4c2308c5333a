/*
 * Checks the helpers that turn numbers, day counts, time spans and player names into display text.
 * The day test switches the global language, so it sets English again before its last checks.
 */
#include <gmock/gmock.h>

#include "engine/services/terms.h"
#include "engine/ui/literal.h"
#include "support/services_test.h"
#include "uikit/text/localized_timer_formatter.h"
#include "uikit/text/string_extencion.h"
#include "uikit/text/text_convector.h"

namespace Velmora {
namespace {

using namespace std::chrono_literals;
using TextHelpers = ServicesTest;

TEST_F(TextHelpers, AmountsAreGroupedByNoBreakSpaces) {
  // Groups of three are counted from the right and the sign is not a digit, so -999 stays whole
  // while -1000 is split.
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                   {-999, "-999"},
                                                   {-1000, "-1\u00A0000"},
                                                   {123'456, "123\u00A0456"},
                                                   {5'001'234'567, "5\u00A0001\u00A0234\u00A0567"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(StringExtencion::ToNumberString(value), text);
}

TEST_F(TextHelpers, DaysTakeTheRightRussianNoun) {
  Terms::SetLanguage(LanguageType::Russian);
  // The last digit picks the noun, so 21 and 101 go with 1, and 22 with 2. Counts ending in 11, 12
  // or 14 are exceptions and take the third form, 111 included.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"день", {1, 21, 101}}, {"дня", {2, 4, 22}}, {"дней", {0, 5, 10, 11, 12, 14, 111, -1}}};
  for (const auto& [noun, counts] : cases) {
    for (const int days : counts) EXPECT_EQ(TextConvector::DeclinationOfDays(days), std::to_string(days) + " " + noun);
  }
  Terms::SetLanguage(LanguageType::English);
  EXPECT_EQ(TextConvector::DeclinationOfDays(1), "1 day");
  EXPECT_EQ(TextConvector::DeclinationOfDays(21), "21 days");
}

TEST_F(TextHelpers, SpansAreWrittenShortOrInDetail) {
  // The short form leaves out units that are zero. The detailed one starts at the largest unit in
  // use and keeps the zeros below it, so 45 s gets no leading days or hours.
  EXPECT_EQ(LocalizedTimerFormatter::FormatShort(24h + 5min), "1d 5m");
  EXPECT_EQ(LocalizedTimerFormatter::FormatDetailed(24h + 5min), "1d 0h 5m 0s");
  EXPECT_EQ(LocalizedTimerFormatter::FormatDetailed(45s, "Left:"), "Left: 45s");
  // A span that is already over leaves just the prefix.
  EXPECT_EQ(LocalizedTimerFormatter::FormatDetailed(-90s, "Left:"), "Left:");
}

TEST_F(TextHelpers, ClanAndNicknameAreShownLiterally) {
  EXPECT_EQ(TextConvector::ClanAndNickname("ABC", "Bob"), "<color=#7DC0F8>[ABC]</color> Bob");
  // A player's own markup must show as typed; the colour tag around the clan is the one piece of
  // markup meant to act.
  EXPECT_EQ(TextConvector::ClanAndNickname("", "<b>Bob"), Literal("<b>Bob"));
  EXPECT_THAT(TextConvector::ClanAndNickname("<i>", "Bob"), testing::HasSubstr(Literal("<i>")));
}

}  // namespace

}  // namespace Velmora
