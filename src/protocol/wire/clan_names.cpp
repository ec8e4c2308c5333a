/*
 * Filters clan names and tags down to their permitted characters and decides whether a finished
 * one is acceptable. The validity checks run the same filters and demand an unchanged result, so
 * cleaning and checking follow one alphabet.
 */
#include "protocol/wire/clan_names.h"

#include "engine/core/text.h"
#include "protocol/wire/clan_codes.h"

namespace Velmora {
namespace {

// What a name may hold, upper-cased; the tag takes the letters and digits, before the space.
constexpr std::u32string_view kNameCharacters =
    U"ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁQWERTYUIOPASDFGHJKLZXCVBNM0123456789 -+*!@#$%^&()_=.,";
// Order matters in the list above: whatever stands before the space is also allowed in tags.
constexpr std::u32string_view kTagCharacters = kNameCharacters.substr(0, kNameCharacters.find(U' '));

bool IsTagCharacter(char32_t character) { return kTagCharacters.find(character) != std::u32string_view::npos; }

char32_t Upper(char32_t character) {
  std::string one;
  Text::Append(one, character);
  const std::u32string upper = Text::Decode(Text::ToUpper(one));
  return upper.size() == 1 ? upper[0] : character;
}

}  // namespace

std::string CheckString(std::string_view name) {
  std::u32string kept;
  for (const char32_t character : Text::Decode(name)) {
    const char32_t upper = Upper(character);
    // The test uses the upper-case form but the original is kept, so "Ab~1" becomes "Ab1".
    if (kNameCharacters.find(upper) != std::u32string_view::npos) kept += character;
  }
  return Text::Encode(kept);
}

std::string CheckStringMini(std::string_view tag) {
  std::u32string kept;
  for (const char32_t character : Text::Decode(Text::ToUpper(tag)))
    if (IsTagCharacter(character)) kept += character;
  return Text::Encode(kept);
}

// Filtering comes before the cut: "My Clan 7" gives "MYCLA". A name with few tag characters can
// give a tag too short for IsValidClanTag().
std::string DeriveTag(std::string_view name) { return std::string(Text::Left(CheckStringMini(name), kClanLongestTag)); }

bool IsValidClanName(std::string_view name) {
  const int length = Text::Length(name);
  // Four spaces would pass the filter and the length test, hence the trim.
  return CheckString(name) == name && length >= kClanShortestName && length <= kClanLongestName &&
         !Text::Trim(name).empty();
}

bool IsValidClanTag(std::string_view tag) {
  const int length = Text::Length(tag);
  // Lower case fails here, since the filter turns "abc" into "ABC".
  return CheckStringMini(tag) == tag && length >= kClanShortestTag && length <= kClanLongestTag;
}

}  // namespace Velmora
