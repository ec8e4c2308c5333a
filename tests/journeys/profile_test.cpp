// The phone's profile page against the stand-in and a second player: the look with its preview, and the nickname.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "characters/movement/character_input.h"
#include "characters/rig/hat_changer.h"
#include "engine/services/prefs.h"
#include "engine/ui/widgets/input_field.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/game_rules.h"
#include "social/profile/skin_selector_view.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Reads the hat on the player's own body. The profile page keeps separate hat changers for its
// previews, so the tests can tell a hat being tried on from one that is worn.
HatType WornHat(Journey& game) { return game.GetPlayer().characterInput->HatChanger()->CurrentHatType(); }

// Finds the look by identity: the position in playerAvatars of the transform that the controller
// uses now. Were it not among them, the result would be the size of the list, which fails a
// comparison with a real look's index.
int WornModel(Journey& game) {
  const Player& player = game.GetPlayer();
  const auto found = std::ranges::find(player.playerAvatars, player.transform_PlayerController);
  return static_cast<int>(found - player.playerAvatars.begin());
}

// The last of these that a scripted player heard: its player id and value.
std::pair<int, int> LastHeard(const ScriptedPlayer& player, ServerEvent event) {
  // Both reads advance through the same packet, so the player id has to be taken before the value.
  PacketReadRequest message = player.Received().Last(event);
  const int id = message.getInt();
  return {id, message.getInt()};
}

// Follows a hat and then a look from preview to purchase. The page closes after each choice, so
// the phone is opened again before the next one, while the selector reference is kept throughout.
TEST(Profile, TheLookIsPreviewedThenWornAndOthersSeeIt) {
  Journey game({.account = R"({"money": 2000, "hats": [3, 8]})"});
  ScriptedPlayer bob = game.Join("Bob");
  game.Tap("Hud/Phone");
  const SkinSelectorView& selector = *game.GetPlayer().playerUI->_skinSelectorView;
  EXPECT_EQ(game.Text("Look/SkinCounter"), "1 / 11");
  EXPECT_TRUE(game.IsShown("Look/Worn"));
  EXPECT_EQ(game.Text("Look/HatCounter"), "No hat");

  game.Tap("Look/NextHat");
  EXPECT_EQ(game.Text("Look/HatCounter"), "1 / 2");
  EXPECT_EQ(selector.hatsChangers[0]->CurrentHatType(), HatType{3});
  // The preview model already has hat 3 at this point, but the player's own body must stay bare
  // until Select is tapped.
  EXPECT_EQ(WornHat(game), HatType::None);
  game.Shot("profile_hat_preview");
  game.Tap("Look/Select");
  EXPECT_EQ(WornHat(game), HatType{3});
  EXPECT_EQ(LastHeard(bob, ServerEvent::GetRemotePlayerHat), std::pair(game.GetNetwork().userIdServer, 3));
  EXPECT_EQ(game.Account().at("hat"), 3);
  EXPECT_FALSE(game.IsShown("ProfilePage"));

  game.Tap("Hud/Phone", "Look/NextSkin", "Look/NextSkin");
  // The selector starts at the worn look, 0, so two taps lead to 2.
  EXPECT_EQ(selector.CurrentSkin(), 2);
  EXPECT_TRUE(game.IsShown("Look/Buy"));
  EXPECT_EQ(game.Text("Look/Buy"), "Buy 1500");
  EXPECT_TRUE(selector.skinPreviews[2]->IsActive() && !selector.skinPreviews[0]->IsActive());
  // The worn hat is carried over to the preview of a look that is not yet owned.
  EXPECT_EQ(selector.hatsChangers[2]->CurrentHatType(), HatType{3});
  game.Shot("profile_skin_for_sale");
  game.Tap("Look/Buy");
  game.Shot("profile_buy_confirmation");
  game.Tap("BuyLook/Confirm");
  EXPECT_EQ(WornModel(game), 2);
  EXPECT_EQ(WornHat(game), HatType{3});
  // 2000 at the start less the price of 1500 leaves 500.
  EXPECT_EQ(game.GetPlayer().money, 500);
  // ElementsAre checks the order too: the look just bought stands before the default one.
  EXPECT_THAT(game.GetNetwork().skinsPlayerBuyed, ElementsAre(2, 0));
  EXPECT_EQ(LastHeard(bob, ServerEvent::GetRemotePlayerSelectSkin), std::pair(game.GetNetwork().userIdServer, 2));

  game.Tap("Hud/Phone", "Look/NextSkin", "Look/NextSkin");
  // The reopened page starts from the newly worn look, so two taps lead from 2 to 4, which the
  // remaining 500 does not let the player buy.
  EXPECT_EQ(selector.CurrentSkin(), 4);
  EXPECT_FALSE(game.Find("Look/Buy").IsInteractable());
}

// The server has the last word on what is owned and worn, as when it refuses a hat.
TEST(Profile, TheHatsThatTheServerListsAreTheOnesOwnedAndWorn) {
  Journey game({.account = R"({"hats": [3, 8]})"});
  constexpr int kHat = 0;
  // The packet holds two counted lists of pairs, each pair a kind and an id. Here the owned list
  // has 2 entries, hats 3 and 8, and the worn list has 1, hat 8.
  game.Push(
      ServerEvent::GetAccessories,
      PacketWriteRequest().addInt(2).addInt(kHat).addInt(3).addInt(kHat).addInt(8).addInt(1).addInt(kHat).addInt(8));
  EXPECT_THAT(game.GetNetwork().HatsAvailable, ElementsAre(HatType{3}, HatType{8}));
  EXPECT_EQ(WornHat(game), HatType{8});
  // Hat 8 leaves the owned list and the worn list has a count of 0, so the hat must come off as
  // well. Each message replaces the earlier lists and adds nothing to them.
  game.Push(ServerEvent::GetAccessories, PacketWriteRequest().addInt(1).addInt(kHat).addInt(3).addInt(0));
  EXPECT_THAT(game.GetNetwork().HatsAvailable, ElementsAre(HatType{3}));
  EXPECT_EQ(WornHat(game), HatType::None);
}

constexpr int kUniqueSkin = 11, kAdminSkin = 12;

TEST(Profile, AUniqueLookFollowsTheDefaultOnesForItsOwner) {
  Journey game({.account = R"({"skins": [0, 11]})"});
  game.Tap("Hud/Phone");
  EXPECT_EQ(game.GetPlayer().playerUI->_skinSelectorView->skinsOrder.back(), kUniqueSkin);
  // The eleven default looks plus the one unique look make 12. The administrator's look is not
  // counted for an ordinary owner.
  EXPECT_EQ(game.Text("Look/SkinCounter"), "1 / 12");
}

TEST(Profile, AnAdministratorSeesEveryLookAndPaysInDiamondsForOne) {
  Journey game({.account = R"({"diamonds": 199})", .admin = true});
  game.Tap("Hud/Phone");
  const SkinSelectorView& selector = *game.GetPlayer().playerUI->_skinSelectorView;
  EXPECT_THAT(std::vector(selector.skinsOrder.end() - 2, selector.skinsOrder.end()),
              ElementsAre(kUniqueSkin, kAdminSkin));
  // Eleven taps from position 0 reach position 11, the first place after the default looks.
  for (int tap = 0; tap < 11; ++tap) game.Tap("Look/NextSkin");
  EXPECT_EQ(selector.CurrentSkin(), kUniqueSkin);
  EXPECT_EQ(game.Text("Look/Buy"), "Buy 200");
  EXPECT_TRUE(game.IsShown("Look/PriceDiamonds") && !game.IsShown("Look/PriceMoney"));
  // The account has 199 diamonds, one short of the price of 200, which tests the boundary.
  EXPECT_FALSE(game.Find("Look/Buy").IsInteractable());
  game.Shot("profile_diamond_price");
  game.Tap("Look/NextSkin");
  // The administrator's look counts as owned although the account lists no looks. It is also the
  // last in the order, and the selector does not wrap round, so the next button goes dead.
  EXPECT_TRUE(game.IsShown("Look/Owned"));
  EXPECT_FALSE(game.Find("Look/NextSkin").IsInteractable());
}

TEST(Profile, EverySelectRequestGoesOut) {
  Journey game;
  game.Tap("Hud/Phone", "Look/NextSkin");
  game.Tap("Look/Select");
  EXPECT_EQ(game.Sent().Count(ServerAction::SelectOrBuySkin), 1);
  EXPECT_EQ(WornModel(game), 1);
  game.Tap("Hud/Phone");
  EXPECT_TRUE(game.IsShown("Look/Worn"));
  // The page reopened on look 1, the worn one, so one step back selects 0. The count of requests
  // runs from the start of the journey, hence 2 below.
  game.Tap("Look/PreviousSkin", "Look/Select");
  EXPECT_EQ(game.Sent().Count(ServerAction::SelectOrBuySkin), 2);
  EXPECT_EQ(WornModel(game), 0);
}

TEST(Profile, AnEmptyOrUnknownOwnSkinKeepsTheModel) {
  Journey game;
  // Three bad cases: no looks at all, an unknown id alone, and a negative id ahead of a valid one.
  for (const std::vector<int>& skins : {std::vector<int>{}, {99}, {-1, 0}}) {
    PacketWriteRequest body;
    body.addInt(static_cast<int>(skins.size()));
    for (const int skin : skins) body.addInt(skin);
    // For the last case the body reads 2, -1, 0, 77, 8. Finding 77 as the money shows that the
    // fields after the list are still read when its looks cannot be used.
    game.Push(ServerEvent::GetSelectSkin, body.addInt(77).addInt(8));
    EXPECT_EQ(WornModel(game), 0);
    EXPECT_EQ(game.GetPlayer().money, 77);
    EXPECT_TRUE(game.GetPlayer().transform_PlayerController->IsActive());
  }
  game.Tap("Hud/Phone");
  EXPECT_EQ(game.Text("Look/SkinCounter"), "1 / 11");
}

TEST(Profile, TheFirstNewNicknameIsFreeAndATakenOneIsRefused) {
  Journey game({.account = R"({"money": 6000})"});
  ScriptedPlayer bob = game.Join("Bob");
  game.Tap("Hud/Phone");
  EXPECT_EQ(game.Text("ProfilePage/Price"), "0");
  EXPECT_EQ(game.Text("ProfilePage/Hint"), "From 3 to 16 characters. Others see it over your head.");
  EXPECT_FALSE(game.Find("ProfilePage/Change").IsInteractable());

  auto& field = game.Find("ProfilePage/Name").GetObject().Require<ui::InputField>();
  game.Tap("ProfilePage/Name");
  // Selecting the whole text makes the typing replace the present name instead of adding to it.
  field.SelectAll();
  game.Type("  <color=red>Zed  ");
  game.Press(Key::Enter);
  // The spaces at both ends are trimmed, but the tag stays as literal text and has to come through
  // the confirmation and the phone unchanged.
  EXPECT_EQ(field.GetText(), "<color=red>Zed");
  game.Tap("ProfilePage/Change");
  EXPECT_EQ(game.Text("NicknameConfirmation/NewName"), "<color=red>Zed");
  game.Shot("profile_nickname_confirmation");
  game.Tap("NicknameConfirmation/Confirm");
  EXPECT_EQ(game.GetNetwork().startName, "<color=red>Zed");
  EXPECT_EQ(game.Text("Phone/Nickname"), "<color=red>Zed");
  EXPECT_EQ(Prefs::GetInt("startName_first_change"), 1);
  // The free change is used up, so the price goes from 0 to 5000.
  EXPECT_EQ(game.Text("ProfilePage/Price"), "5000");
  EXPECT_FALSE(game.IsShown("NicknameConfirmation"));

  // Differs from the other player's name only in case, and still counts as taken. The 6000 in the
  // account covers the price of 5000, so lack of money cannot be the reason for the refusal.
  field.SetText("bob");
  game.Tap("ProfilePage/Change", "NicknameConfirmation/Confirm");
  EXPECT_EQ(game.Text("NicknameRefused/Text"), "The nickname bob is already taken.");
  EXPECT_FALSE(game.Find("NicknameConfirmation/Confirm").IsInteractable());
  game.Shot("profile_nickname_taken");
  EXPECT_EQ(game.GetPlayer().money, 6000);
  EXPECT_EQ(game.GetNetwork().startName, "<color=red>Zed");
}

// The warning takes the place of the hint and blocks the change. A name in Cyrillic passes, and
// its three letters meet the minimum of 3 because characters are counted, not bytes.
TEST(Profile, ANicknameThatThePlatesCannotDrawIsWarnedOf) {
  Journey game;
  game.Tap("Hud/Phone");
  auto& field = game.Find("ProfilePage/Name").GetObject().Require<ui::InputField>();
  field.SetText("Ann\xF0\x9F\x98\x80");
  EXPECT_TRUE(game.IsShown("ProfilePage/Warning"));
  EXPECT_FALSE(game.IsShown("ProfilePage/Hint"));
  EXPECT_FALSE(game.Find("ProfilePage/Change").IsInteractable());
  game.Shot("profile_nickname_warning");
  field.SetText("Аня");
  EXPECT_FALSE(game.IsShown("ProfilePage/Warning"));
  EXPECT_TRUE(game.Find("ProfilePage/Change").IsInteractable());
  // This word is not merely warned of: the field empties itself, which also disables the change.
  field.SetText("idiotic");
  EXPECT_EQ(field.GetText(), "");
  EXPECT_FALSE(game.Find("ProfilePage/Change").IsInteractable());
}

// Every label of the profile page, the chat and the gesture wheel fits, or the journey fails.
void ShowTheSlice(LanguageType language, Int2 size, DeviceKind device) {
  // The longest nickname allowed is the hardest case for the layout. The assertion stops the build
  // if the limit changes and this name no longer matches it.
  constexpr std::string_view kLongName = "Wolfgang_Amadeus";
  static_assert(kLongName.size() == kLongestNickname);
  // The doubled braces are how fmt writes a literal brace, so the result is plain JSON.
  Journey game({.account = fmt::format(R"({{"hats": [5], "name": "{}"}})", kLongName),
                .device = device,
                .language = language,
                .size = size,
                .prepare = [] { Prefs::SetInt("isChatActive", 1); }});
  const std::string code(LanguageCode(language));
  ScriptedPlayer bob = game.Join("Bob");
  // Mixes Cyrillic with German and Spanish text, so that one chat line needs glyphs of several
  // alphabets whatever the language of the interface.
  bob.Send(ServerAction::SendChatMessage, PacketWriteRequest().addString("Привет! Wie geht's? ¿Qué tal?").addInt(0));
  game.Push(ServerEvent::getChatBanInfo, PacketWriteRequest().addInt(90));
  game.Shot("chat_" + code);
  // Two steps reach a look that is for sale, so the page shows its price and the purchase dialog
  // can be opened. That dialog is then cancelled and the phone closed before the gesture wheel is
  // opened.
  game.Tap("Hud/Phone", "Look/NextSkin", "Look/NextSkin", "Look/NextHat");
  game.Shot("profile_" + code);
  game.Tap("Look/Buy");
  game.Shot("profile_buy_" + code);
  game.Tap("BuyLook/Cancel", "Phone/Close", "GesturesButton");
  game.Shot("gestures_" + code);
}

TEST(Profile, FitsInRussianOnAWidePhone) { ShowTheSlice(LanguageType::Russian, {1600, 720}, DeviceKind::Android); }

TEST(Profile, FitsInGermanAtFourToThree) { ShowTheSlice(LanguageType::German, {1024, 768}, DeviceKind::Desktop); }

TEST(Profile, FitsInSpanish) { ShowTheSlice(LanguageType::Spanish, {1280, 720}, DeviceKind::Desktop); }

}  // namespace
}  // namespace Velmora
