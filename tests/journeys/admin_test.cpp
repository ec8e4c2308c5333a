// The administrator's tools, played against the stand-in server: money given after a lookup, a changed id refused, a
// VIP level given to another player, a ban for 90 minutes that keeps the player out and its lifting, the ban screen
// that a banned player meets; a plain player sees no panel, and the stand-in refuses an administrator's command sent
// by hand.

#include <nlohmann/json.hpp>

#include "economy/vip/vip_controller.h"
#include "engine/core/format.h"
#include "engine/ui/widgets/button.h"
#include "player/player.h"
#include "player/player_cards.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "server/game_server.h"
#include "server/modules/administration.h"
#include "support/admin_journey.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using testing::HasSubstr;

// Drives the administrator's client, a Journey, against a server in the same process, with
// scripted players joined to it as the other people. A test types into widgets found by path,
// taps, lets frames run so that packets and answers can pass, and then compares the screen, the
// packets and the server's account JSON. The panel has to be open before its paths are used, and a
// money gift needs a lookup first, which enables Confirm for the id it found. Interactable tells
// whether a widget would take a tap at that moment.
bool Interactable(Journey& game, std::string_view path) { return game.Find(path).IsInteractable(); }

// Holds nothing of its own: the type gives TEST_P its language parameter and the suite name that
// the instantiation below refers to.
class AdminScreens : public testing::TestWithParam<LanguageType> {};

// Every panel in each language, with money given to another player after a lookup and a VIP level, which both reach
// the other player at once.
TEST_P(AdminScreens, MoneyAfterALookupAndAGoldVipReachTheOtherPlayer) {
  Journey game({.account = kAdminAccount, .language = GetParam()});
  // The code goes into the screenshot names, so that the four languages' pictures do not overwrite
  // one another.
  const std::string language(LanguageCode(GetParam()));
  ScriptedPlayer other = game.Join("Other");
  const int otherId = AccountIdOf(other);
  // Read before the gift, because the account starts with a balance that the test does not fix;
  // the later checks compare with this number plus 2500.
  const int moneyBefore = other.GetSession().Account().at("money").get<int>();
  OpenPanel(game);
  game.Shot("admin_panel_" + language);

  TypeInto(game, "AdminPage/UserId", fmt::format("{}", otherId));
  TypeInto(game, "AdminPage/Money", "2500");
  TypeInto(game, "AdminPage/Diamonds", "7");
  EXPECT_FALSE(Interactable(game, "AdminPage/Confirm")) << "nothing goes before the lookup";
  game.Tap("AdminPage/LookUp");
  // The answer comes some frames after the tap, so the text is polled. Looking for the name
  // instead of a non-empty text keeps a waiting or error message from passing as the answer.
  game.WaitUntil("the lookup's answer",
                 [&] { return game.Text("AdminPage/Nickname").find("Other") != std::string::npos; });
  EXPECT_THAT(game.Text("AdminPage/Nickname"), HasSubstr(fmt::format("{}", otherId)));
  ASSERT_TRUE(Interactable(game, "AdminPage/Confirm"));
  game.Shot("admin_moneys_found_" + language);
  game.Tap("AdminPage/Confirm");
  game.WaitUntil("the gift's answer", [&] { return Interactable(game, "AdminPage/Confirm"); });
  EXPECT_EQ(other.GetSession().Account().at("money").get<int>(), moneyBefore + 2500);
  // The packet carries the new total and not the amount given, so the client can show it without
  // adding anything up.
  PacketReadRequest pushed = other.Received().Last(ServerEvent::getPlayerCardSendMoneys);
  EXPECT_EQ(pushed.getInt(), moneyBefore + 2500) << "the other player is told the new balance";

  game.Tap("Tools/GiveVip");
  TypeInto(game, "GiveVip/PlayerId/Field", fmt::format("{}", otherId));
  TypeInto(game, "GiveVip/Days/Field", "30");
  game.Tap("GiveVip/Level2");
  game.Shot("admin_give_vip_" + language);
  game.Tap("GiveVip/Accept");
  ASSERT_TRUE(game.IsShown("GiveVipConfirm"));
  game.Shot("admin_give_vip_confirm_" + language);
  game.Tap("GiveVipConfirm/Accept");
  // The accept only sends the command; these frames let the server handle it before its account
  // data is read.
  game.RunFrames(3);
  EXPECT_EQ(other.GetSession().Account().at("vipLevel").get<int>(), 2);
  const int64_t expires = other.GetSession().Account().at("vipExpires").get<int64_t>();
  // The expiry is an absolute time in milliseconds, and a day has 86,400,000 of them. The
  // tolerance of 0.01 day is about 14 minutes, which covers the time that passes between the gift
  // and this check.
  EXPECT_NEAR(static_cast<double>(expires - Server::GameServer::UtcMilliseconds()) / 86'400'000, 30, 0.01);
  EXPECT_TRUE(other.Received().Count(ServerEvent::GetVipEvent) > 0) << "the other player sees the level";

  game.Tap("Tools/AddResources");
  TypeInto(game, "AddResources/PlayerId/Field", fmt::format("{}", otherId));
  TypeInto(game, "AddResources/Wood/Field", "40");
  game.Shot("admin_add_resources_" + language);
  game.Tap("AddResources/Accept");
  game.Shot("admin_add_resources_confirm_" + language);
  game.Tap("AddResourcesConfirm/Accept");

  game.Tap("Tools/ExcludePlayer");
  TypeInto(game, "ExcludePlayer/PlayerId/Field", "12345");
  game.Tap("ExcludePlayer/Accept");
  game.Shot("admin_exclude_confirm_" + language);
  // Cancelled because only the look of the confirmation is wanted here; 12345 is no player this
  // test has joined.
  game.Tap("ExcludePlayerConfirm/Cancel");

  game.Tap("Tools/TeleportToPlayer");
  game.Shot("admin_teleport_" + language);
  game.Tap("TeleportToPlayer/Cancel");
}

// The last argument names each case by its language code instead of its index, so a failure shows
// the language. GoogleTest allows only letters, digits and underscores in such names, and they
// must be unique.
INSTANTIATE_TEST_SUITE_P(Languages, AdminScreens,
                         testing::Values(LanguageType::English, LanguageType::Russian, LanguageType::German,
                                         LanguageType::Spanish),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

// A successful lookup allows a gift to the id that was looked up, not to whatever the field holds
// later. Without that tie, money meant for one player could go to another after a late edit.
TEST(Admin, AnIdChangedAfterTheLookupIsRefusedUntilLookedUpAgain) {
  Journey game({.account = kAdminAccount});
  ScriptedPlayer other = game.Join("Other");
  ScriptedPlayer third = game.Join("Third");
  // The third player's balance is the one at risk here, since that player's id is in the field
  // when Confirm is pressed.
  const int thirdMoney = third.GetSession().Account().at("money").get<int>();
  OpenPanel(game);
  TypeInto(game, "AdminPage/UserId", fmt::format("{}", AccountIdOf(other)));
  TypeInto(game, "AdminPage/Money", "100");
  game.Tap("AdminPage/LookUp");
  game.WaitUntil("the lookup's answer", [&] { return Interactable(game, "AdminPage/Confirm"); });
  TypeInto(game, "AdminPage/UserId", fmt::format("{}", AccountIdOf(third)));
  EXPECT_FALSE(Interactable(game, "AdminPage/Confirm"));
  // Pressed all the same, as a stale screen might: the view's own check holds.
  dynamic_cast<ui::Button&>(game.Find("AdminPage/Confirm")).Click();
  // A wrongly sent command would need a moment to reach the server, so the absence checks come
  // after a few frames.
  game.RunFrames(3);
  EXPECT_FALSE(game.Sent().Count(ServerAction::AdminAddMoneys) > 0);
  EXPECT_EQ(third.GetSession().Account().at("money").get<int>(), thirdMoney);

  // Invalid input asks nothing; an unknown id is named as such.
  TypeInto(game, "AdminPage/Money", "0");
  game.Tap("AdminPage/LookUp");
  // Read straight after the tap with no wait, since the message has to come from the client's own
  // check of the amount 0.
  EXPECT_EQ(game.Text("AdminPage/Nickname"), "Invalid data!");
  TypeInto(game, "AdminPage/UserId", "999999");
  // The amount has to be valid again, or the lookup would stop at the local check and never ask
  // about the unknown id.
  TypeInto(game, "AdminPage/Money", "5");
  game.Tap("AdminPage/LookUp");
  game.WaitUntil("the lookup's answer", [&] { return game.Text("AdminPage/Nickname") == "User not found!"; });
  EXPECT_FALSE(Interactable(game, "AdminPage/Confirm"));
}

// The server's silence ends the wait with an error after its time.
TEST(Admin, AGiftWithoutAnAnswerGivesUpAfterTenSeconds) {
  Journey game({.account = kAdminAccount});
  ScriptedPlayer other = game.Join("Other");
  OpenPanel(game);
  TypeInto(game, "AdminPage/UserId", fmt::format("{}", AccountIdOf(other)));
  TypeInto(game, "AdminPage/Money", "100");
  game.Tap("AdminPage/LookUp");
  game.WaitUntil("the lookup's answer", [&] { return Interactable(game, "AdminPage/Confirm"); });
  // Silenced only now, because the lookup before it needs an answer to enable Confirm.
  game.SetServerSilent(true);
  game.Tap("AdminPage/Confirm");
  // The two checks enclose the limit of ten seconds: at about 9 the message must be missing, and
  // at about 11 it must be there.
  game.RunFor(9);
  EXPECT_NE(game.Text("AdminPage/Nickname"), "The server did not answer.");
  game.RunFor(2);
  EXPECT_EQ(game.Text("AdminPage/Nickname"), "The server did not answer.");
  game.SetServerSilent(false);
}

class AdminBans : public testing::TestWithParam<LanguageType> {};

TEST_P(AdminBans, ABanOfNinetyMinutesKeepsThePlayerOutUntilItIsLifted) {
  Journey game({.account = kAdminAccount, .language = GetParam()});
  const std::string language(LanguageCode(GetParam()));
  // Held by pointer so that the test can end this player's connection halfway and log in again
  // under the same name.
  auto other = std::make_unique<ScriptedPlayer>(game.Join("Other"));
  const int otherId = AccountIdOf(*other);
  OpenPanel(game);
  game.Tap("Tools/Bans");
  ASSERT_TRUE(game.IsShown("Bans"));
  EXPECT_TRUE(game.Sent().Count(ServerAction::AdminGetBans) > 0);
  TypeInto(game, "Bans/UserId", fmt::format("{}", otherId));
  game.Tap("Bans/Duration");
  // The picker's minutes field takes more than an hour's worth: 90 is sent on as 90 and not split
  // into hours and minutes.
  TypeInto(game, "DurationPicker/Minutes", "90");
  game.Tap("DurationPicker/Pick");
  game.Tap("Bans/Ban");
  ASSERT_TRUE(game.IsShown("BanConfirm"));
  game.Shot("admin_ban_confirm_" + language);
  game.Tap("BanConfirm/Accept");
  game.RunFrames(3);
  // The fields are read in the order they were written: the player's id, a flag that is false for
  // a ban with an end, then the length in minutes.
  PacketReadRequest sent = game.Sent().Last(ServerAction::AdminBan);
  EXPECT_EQ(sent.getInt(), otherId);
  EXPECT_FALSE(sent.getBool());
  EXPECT_EQ(sent.getInt(), 90);
  const Server::Json& ban = game.GetServer().Accounts().at("Other").at("ban");
  // Both times are in milliseconds, so 90 minutes must be 5,400,000 apart. Taking the difference
  // keeps the check independent of the clock.
  EXPECT_EQ(ban.at("until").get<int64_t>() - ban.at("added").get<int64_t>(), 90 * 60'000);

  // Put out, and refused at the next login with the ban's end.
  other.reset();
  ScriptedPlayer again(game.GetServer(), "Other");
  // The new connection logs in by name; the frames let the server's answer arrive before it is
  // read.
  game.RunFrames(2);
  PacketReadRequest login = again.Received().Last(ServerEvent::GetLoginToServerResult);
  EXPECT_EQ(login.getInt(), static_cast<int>(LoginResult::Banned));

  // The list on the screen was requested before the ban existed. Closing and reopening the tool
  // requests a fresh one.
  game.Tap("Bans/Close");
  game.Tap("Tools/Bans");
  game.WaitUntil("the list", [&] { return game.IsShown("Bans/RowTemplate/Unban"); });
  EXPECT_THAT(game.Text("Bans/List"), HasSubstr("Other"));
  game.Shot("admin_bans_list_" + language);
  game.Tap("Bans/RowTemplate/Unban");
  ASSERT_TRUE(game.IsShown("UnbanConfirm"));
  game.Tap("UnbanConfirm/Accept");
  game.RunFrames(3);
  // Lifting a ban removes the whole entry from the account, so a leftover entry with a past end
  // would fail here.
  EXPECT_FALSE(game.GetServer().Accounts().at("Other").contains("ban"));
}

INSTANTIATE_TEST_SUITE_P(Languages, AdminBans,
                         testing::Values(LanguageType::English, LanguageType::Russian, LanguageType::German,
                                         LanguageType::Spanish),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

// The card's shortcuts open the phone on the panel and one tool with the card's player filled in; others have none.
TEST(Admin, ThePlayerCardsShortcutsOpenAToolForTheCardsPlayer) {
  Journey game({.account = kAdminAccount});
  ScriptedPlayer other = game.Join("Other");
  game.GetPlayer().Find<PlayerCards>()->OpenPlayerCardByIdBd(AccountIdOf(other));
  // The card opens before its data is there; its content is shown once the server has answered.
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/Content"); });
  ASSERT_TRUE(game.IsShown("PlayerCard/Admin/Ban"));
  game.Shot("admin_card_shortcuts");
  game.Tap("PlayerCard/Admin/Ban");
  EXPECT_FALSE(game.IsShown("PlayerCard"));
  ASSERT_TRUE(game.IsShown("Bans"));
  EXPECT_EQ(game.Text("Bans/UserId"), fmt::format("{}", AccountIdOf(other)));
  EXPECT_EQ(game.Sent().Count(ServerAction::AdminGetBans), 1) << "the list is asked for at once";
  // The tool and the phone are both closed before the card is opened a second time, so the next
  // shortcut starts from the same state as the first.
  game.Tap("Bans/Close");
  game.GetPlayer().playerUI->CloseMobile();
  game.RunFrames(2);
  game.GetPlayer().Find<PlayerCards>()->OpenPlayerCardByIdBd(AccountIdOf(other));
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/Content"); });
  game.Tap("PlayerCard/Admin/Teleport");
  EXPECT_EQ(game.Text("TeleportToPlayer/PlayerId/Field"), fmt::format("{}", AccountIdOf(other)));
}

TEST(Admin, APlainPlayersCardHasNoShortcuts) {
  Journey game;
  ScriptedPlayer other = game.Join("Other");
  game.GetPlayer().Find<PlayerCards>()->OpenPlayerCardByIdBd(AccountIdOf(other));
  // Waiting for the content matters here: on a card that is still loading, the missing shortcuts
  // would prove nothing.
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/Content"); });
  EXPECT_FALSE(game.IsShown("PlayerCard/Admin"));
}

TEST(Admin, ABannedPlayerSeesWhyAndUntilWhen) {
  const int64_t now = 1'780'315'200'000;  // where a journey's driven clock starts: noon on 1 June 2026
  // The doubled braces are fmt's escape for literal ones. The end is 90 minutes after the start,
  // in milliseconds.
  const std::string account =
      fmt::format(R"({{"ban": {{"by": 1, "added": {}, "until": {}, "permanent": false}}}})", now, now + 90 * 60'000);
  // The login is refused, so the player never enters the game and waiting for one would not end.
  Journey game({.account = account, .waitForPlayer = false});
  game.ExpectError("Profile banned!");
  game.WaitUntil("the ban screen", [&] { return game.IsShown("BanDuration"); });
  // The clock has already run a little since the ban began, so slightly less than 90 minutes
  // remain, and the rest is cut to whole minutes: 1h 29m.
  EXPECT_THAT(game.Text("BanDuration"), HasSubstr("1h 29m"));
  game.Shot("admin_banned_player");
}

TEST(Admin, APlainPlayerSeesNoPanelAndTheStandInRefusesACommandSentByHand) {
  Journey game;
  ScriptedPlayer other = game.Join("Other");
  const int otherMoney = other.GetSession().Account().at("money").get<int>();
  game.Tap("Hud/Phone");
  EXPECT_FALSE(game.IsShown("Phone/Admin"));
  // Sent past the user interface, since a hidden button alone protects nothing: the server has to
  // check the sender's rights itself.
  game.GetNetwork().Send(ServerAction::AdminAddMoneys,
                         PacketWriteRequest().addInt(AccountIdOf(other)).addInt(1'000'000).addInt(0));
  game.GetNetwork().Send(ServerAction::AdminBan,
                         PacketWriteRequest().addInt(AccountIdOf(other)).addBool(true).addInt(60));
  // Waiting for the answer shows that the server has dealt with the gift. An unchanged balance
  // before that could just mean that the command had not arrived.
  game.WaitUntil("the refusal", [&] { return game.Received().Count(ServerEvent::GetAdminAddMoneysResult) > 0; });
  EXPECT_FALSE(game.Received().Last(ServerEvent::GetAdminAddMoneysResult).getBool());
  EXPECT_EQ(other.GetSession().Account().at("money").get<int>(), otherMoney);
  EXPECT_FALSE(other.GetSession().Account().contains("ban"));
}

}  // namespace
}  // namespace Velmora
