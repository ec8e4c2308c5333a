#pragma once

#include <string>
#include <string_view>

namespace Velmora {

// What a clan name may hold: letters of the Latin and Russian alphabets in either case, digits and a few signs. The
// rest is dropped.
std::string CheckString(std::string_view name);
// A tag: the same letters upper-cased, and digits.
std::string CheckStringMini(std::string_view tag);
// The tag that a name suggests: its tag characters, cut to kClanLongestTag.
std::string DeriveTag(std::string_view name);
// A name or tag as the server takes it: already clean, and of a length in range.
bool IsValidClanName(std::string_view name);
bool IsValidClanTag(std::string_view tag);

}  // namespace Velmora
