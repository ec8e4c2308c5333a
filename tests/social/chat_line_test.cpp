/*
 * Pins how a chat message turns into one line of rich text, and which names the character checker
 * lets through. Each test walks a table of inputs and expected results through one call, and
 * streams the nick or name after the expectation, so a failure says which row broke.
 */
#include <gmock/gmock.h>

#include "engine/ui/literal.h"
#include "social/chat/chat_line.h"
#include "social/profile/characters_checker.h"
#include "support/services_test.h"

namespace Velmora {
namespace {

using ChatFormat = ServicesTest;

ChatMessage From(int userIdBd, std::string nick, std::string clan, std::string text = "hi") {
  return {.UserIdBd = userIdBd, .Nick = std::move(nick), .Text = std::move(text), .ClanMiniName = std::move(clan)};
}

TEST_F(ChatFormat, SendersAreColouredAndWhatTheyTypedIsShownAsTyped) {
  // Reserved ids differ in what they keep: -777 still shows the clan before its green name, while
  // 111111 loses both clan and nick, so Bob of OWL reads "Mayor". The last row has markup in all
  // three typed fields: each must come out through Literal, while the formatter's own tags stay
  // live.
  const std::pair<ChatMessage, std::string> cases[] = {
      {From(42, "Ann", ""), "<b>Ann</b>: hi"},
      {From(42, "Ann", "OWL"), "<color=#B6D9FF>[OWL]</color> <b>Ann</b>: hi"},
      {From(-777, "Bans", "OWL"), "<color=#B6D9FF>[OWL]</color> <color=green><b>Bans</b></color>: hi"},
      {From(111111, "Bob", "OWL"), "<color=red><b>Mayor</b></color>: hi"},
      {From(1102, "Staff", ""), "<color=red><b>Staff</b></color>: hi"},
      {From(-888, "Mods", ""), "<color=#67FFA0><b>Mods</b></color>: hi"},
      {From(-666, "Info", ""), "<color=#FEFF68><b>Info</b></color>: hi"},
      {From(7, "<color=red>Eve", "<b>", "<color=red>x"), "<color=#B6D9FF>[" + Literal("<b>") + "]</color> <b>" +
                                                             Literal("<color=red>Eve") +
                                                             "</b>: " + Literal("<color=red>x")},
  };
  for (const auto& [message, line] : cases) EXPECT_EQ(ChatLine::Format(message), line) << message.Nick;
}

TEST_F(ChatFormat, NamesPassOnlyWhenThePlatesCanDrawEveryCharacter) {
  // One character outside the atlas fails the whole name, even after good letters; an empty name
  // has none to fail and passes.
  const std::pair<const char*, bool> cases[] = {
      {"", true}, {"Ann_99", true}, {"Аня-Zoë", true}, {"Ann\xF0\x9F\x98\x80", false}, {"\xE2\x98\x83", false}};
  const CharactersChecker checker;
  for (const auto& [name, passes] : cases) EXPECT_EQ(checker.AreAllCharactersInArialFontAtlas(name), passes) << name;
  // Without an atlas to look in, the bytes refused above pass.
  EXPECT_TRUE(CharactersChecker::AreAllCharactersInFontAtlas("\xF0\x9F\x98\x80", std::nullopt));
}

}  // namespace
}  // namespace Velmora
