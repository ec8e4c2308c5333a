/*
 * Checks the text helpers with letters outside ASCII, strict number parsing, whole-word
 * replacement, and the patterns for numbers, dates and placeholders.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

#include "engine/core/format.h"

namespace Velmora {
namespace {

TEST(Text, CountsAndCutsCharactersNotBytes) {
  // The six letters take twelve bytes in UTF-8.
  EXPECT_EQ(Text::Length("Привет"), 6);
  EXPECT_EQ(Text::Left("Привет", 3), "При");
  // A sequence that breaks off gives one U+FFFD for each of its bytes, here two.
  EXPECT_EQ(Text::Decode("a\xE2\x82"), U"a\uFFFD\uFFFD");
  EXPECT_EQ(Text::Encode(U"ñ€😀"), "ñ€😀");
  EXPECT_EQ(Text::Trim("\u00A0 два слова\n"), "два слова");
  EXPECT_EQ(Text::Trim("  "), "");
  EXPECT_EQ(Text::ToTitle("красный МОСТ"), "Красный Мост");
  // Empty parts are kept, even the one after the last separator.
  EXPECT_EQ(Text::Split("1;;2;", ';'), (std::vector<std::string>{"1", "", "2", ""}));
  EXPECT_EQ(Text::EscapeForUrl("a b&é"), "a%20b%26%C3%A9");
}

TEST(Text, ParsingIsStrict) {
  EXPECT_EQ(Text::ParseInt("+42"), 42);
  EXPECT_EQ(Text::ParseFloat("-0.5"), -0.5f);
  // 2147483648 is one more than an int can hold.
  for (const char* bad : {"", " 1", "1 ", "1x", "+-1", "1.0", "2147483648"}) EXPECT_FALSE(Text::ParseInt(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(Text::ParseFloat(bad)) << bad;
}

TEST(Text, RegexReplacesWholeWordsInAnyAlphabetAndCase) {
  // In "домик" a letter follows "дом", so \b must count Cyrillic letters as word characters.
  // Escape makes the dot literal, which leaves "axb" alone.
  const Text::Regex word("\\b(дом|" + Text::Regex::Escape("a.b") + ")\\b", Text::Regex::Case::Ignore);
  // Counts characters: "ДОМ" has six bytes but gets three stars.
  const auto stars = [](std::string_view match) { return std::string(Text::Length(match), '*'); };
  EXPECT_EQ(word.Replace("ДОМ, домик, A.B, axb", stars), "***, домик, ***, axb");
  EXPECT_THROW(Text::Regex("("), std::invalid_argument);
}

TEST(Format, WritesNumbersByPattern) {
  // Halves go away from zero here, unlike in RoundToInt: 2.5 gives 3. The double nearest to 1.005
  // is slightly smaller, yet 1.01 is expected, so rounding has to follow the short decimal form. A
  // negative number that rounds to zero loses its sign.
  const std::tuple<double, const char*, const char*> cases[] = {{1234567, "n0", "1,234,567"},
                                                                {-999.5, "N0", "-1,000"},
                                                                {2.5, "0", "3"},
                                                                {7, "00", "07"},
                                                                {123, "00", "123"},
                                                                {1.005, "0.##", "1.01"},
                                                                {1.5, "0.##", "1.5"},
                                                                {2, "0.##", "2"},
                                                                {-0.001, "0.0", "0.0"},
                                                                {9.96, "F1", "10.0"},
                                                                {1234, "#,0", "1,234"},
                                                                {255, "X4", "00FF"},
                                                                {5, "D3", "005"},
                                                                {0.25, "", "0.25"},
                                                                {3, "x0.0 m", "x3.0 m"},
                                                                {0, "", "0"}};
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
  // Swedish groups digits with a no-break space, so a plain space in the expected text would not
  // match.
  EXPECT_EQ(FormatNumber(1234567, "N0", Culture::Named("sv-SE")), "1\u00A0234\u00A0567");
  EXPECT_EQ(FormatNumber(1234.5, "n1", Culture::Named("de")), "1.234,5");
}

TEST(Format, FillsPlacesAndLeavesBrokenOnesAlone) {
  // An inserted argument is not searched for places again, so "{0}" survives as text. The float
  // prints as 0.1, without the extra digits it would show as a double.
  EXPECT_EQ(Format("{1}: {0:00} {{{2}}}", 5, "{0}", 0.1f), "{0}: 05 {0.1}");
  // A place without an argument, a name instead of a number and an unclosed brace are all copied
  // as they stand.
  EXPECT_EQ(Format("{0} {3} {x} {", INT64_MAX), "9223372036854775807 {3} {x} {");
  // MM is the month and mm the minute; the moment is chosen so that a mix-up shows.
  EXPECT_EQ(Format("{0:dd.MM.yyyy HH:mm}", UtcTime(Milliseconds(1'780'315'260'000))), "01.06.2026 12:01");
}

}  // namespace
}  // namespace Velmora
