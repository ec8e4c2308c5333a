// The administrator's figures of the server and the moderators' panels, and the tops that every player sees, played
// against the stand-in server.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/services/device.h"
#include "engine/ui/widgets/button.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "server/game_server.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kAdminAccount = R"({"admin": true})";
constexpr int64_t kStart = 1'780'315'200'000;  // where a journey's driven clock starts: noon on 1 June 2026

// Remembers the links that the game opens.
struct Browser : Tracked {
  Browser() {
    Device::OnLinkOpened().Subscribe(this, [this](const std::string& link) { links.push_back(link); });
  }
  std::vector<std::string> links;
};

int AccountIdOf(const ScriptedPlayer& player) { return player.GetSession().Account().at("id").get<int>(); }

// An account that a moderator banned from the chat for a line.
std::string BannedBy(int moderatorId, const std::string& line, int reason, int64_t ago = 60'000) {
  return fmt::format(
      R"({{"chatBanUntil": {0}, "chatBans": [{{"reason": {1}, "minutes": 240, "time": {2}, "text": "{3}", "by": {4}}}]}})",
      kStart + 3'600'000, reason, kStart - ago, line, moderatorId);
}

// With its switch on, which keeps the lists and the figures up to date.
void OpenAdminPage(Journey& game) {
  game.Tap("Hud/Phone", "Phone/Admin");
  game.WaitUntil("the administrator's page", [&] { return game.IsShown("AdminPage/Tools"); });
  game.Tap("AdminPage/LivePanels");
}

void TypeInto(Journey& game, const std::string& field, const std::string& text) {
  game.Tap(field);
  for (int i = 0; i < 12; ++i) game.Press(Key::Backspace);
  game.Type(text);
}

class ModeratorPanels : public testing::TestWithParam<LanguageType> {};

// The figures come once a second while the page is open; the bans of the moderators, the moderators and one
// moderator's card are polled while shown; a card of another moderator with as many bans shows that moderator's own.
TEST_P(ModeratorPanels, TheFiguresBansModeratorsAndCardsAreShownAndABanIsLifted) {
  Journey game({.account = kAdminAccount, .language = GetParam()});
  const std::string language(LanguageCode(GetParam()));
  ScriptedPlayer mod = game.Join("Mod", R"({"moderator": true, "moderatorDescription": "https://example.org/mod"})");
  ScriptedPlayer mod2 =
      game.Join("<b>Mod2</b>", R"({"moderator": true, "moderatorDescription": "file:///etc/passwd"})");
  ScriptedPlayer bob = game.Join("Bob", BannedBy(AccountIdOf(mod), "Bob: buy <b>gold</b>", 0));
  ScriptedPlayer eve = game.Join("Eve", BannedBy(AccountIdOf(mod2), "Eve: rude words", 3, 30'000));

  OpenAdminPage(game);
  game.WaitUntil("the figures", [&] { return game.Text("ServerFigures/Players") != "…"; });
  EXPECT_EQ(game.Sent().Count(ServerAction::RequestBanList), 0) << "no panel is shown yet";
  const int online = game.Received().Last(ServerEvent::GetAdmin).getInt();
  EXPECT_EQ(online, 5);
  EXPECT_THAT(game.Text("ServerFigures/Uptime"), HasSubstr(Translate("Admin/Stats/Uptime").substr(0, 3)));
  const int figures = game.Sent().Count(ServerAction::RequestBanList);
  game.RunFor(3);
  EXPECT_GE(game.Received().Count(ServerEvent::GetAdmin), 3) << "asked for once a second";
  EXPECT_EQ(game.Sent().Count(ServerAction::RequestBanList), figures);
  game.Shot("admin_figures_" + language);

  game.Tap("Moderators/Bans");
  game.WaitUntil("the bans", [&] { return game.IsShown("ModeratorBans/Line"); });
  EXPECT_THAT(game.Text("ModeratorBans/List"), HasSubstr("Bob: buy <b>gold</b>"));
  EXPECT_THAT(game.Text("ModeratorBans/List"), HasSubstr("<b>Mod2</b> [" + std::to_string(AccountIdOf(mod2)) + "]"))
      << "names are drawn literally";
  EXPECT_THAT(game.Text("ModeratorBans/List"), HasSubstr(Translate("Admin/Moderators/Reason/3")));
  game.Shot("admin_moderator_bans_" + language);
  game.Tap("ModeratorBans/Line/Copy");
  EXPECT_EQ(Device::Clipboard(), "Eve: rude words");

  // One moderator's card, then another's with as many bans: each shows its own.
  game.Tap("ModeratorBans/Line/Moderator");
  ASSERT_TRUE(game.IsShown("ModeratorCard"));
  game.WaitUntil("the card", [&] { return game.IsShown("ModeratorCard/Line"); });
  PacketReadRequest asked = game.Sent().Last(ServerAction::RequestBanList);
  EXPECT_EQ(asked.getInt(), 3);
  EXPECT_EQ(asked.getInt(), AccountIdOf(mod2));
  EXPECT_THAT(game.Text("ModeratorCard/List"), HasSubstr("Eve: rude words"));
  // A description that is no web address is copied and not opened.
  Browser browser;
  game.Tap("ModeratorCard/Open");
  EXPECT_EQ(Device::Clipboard(), "file:///etc/passwd");
  EXPECT_TRUE(browser.links.empty());
  game.Tap("ModeratorCard/Close");
  game.Tap("ModeratorBans/Close");

  game.Tap("Moderators/List");
  game.WaitUntil("the moderators", [&] { return game.IsShown("ModeratorList/Line"); });
  EXPECT_THAT(game.Text("ModeratorList/List"), HasSubstr("Mod [" + std::to_string(AccountIdOf(mod)) + "]"));
  EXPECT_THAT(game.Text("ModeratorList/List"), HasSubstr(Translate("Admin/Moderators/Active")));
  game.Shot("admin_moderators_" + language);
  game.Tap("ModeratorList/Line/Moderator");
  game.WaitUntil("the first moderator's card",
                 [&] { return game.Text("ModeratorCard/List").find("Bob: buy") != std::string::npos; });
  EXPECT_THAT(game.Text("ModeratorCard/List"), Not(HasSubstr("Eve: rude words")));
  EXPECT_EQ(game.Text("ModeratorCard/Description"), "https://example.org/mod");
  game.Shot("admin_moderator_card_" + language);
  game.Tap("ModeratorCard/Open");
  EXPECT_EQ(Device::Clipboard(), "https://example.org/mod");
  EXPECT_EQ(browser.links, std::vector<std::string>{"https://example.org/mod"});

  // Lifting Bob's ban counts as the moderator's mistake, and Bob is told at once.
  game.Tap("ModeratorCard/Line/Unban");
  ASSERT_TRUE(game.IsShown("ModeratorUnbanDone"));
  EXPECT_EQ(game.Text("ModeratorUnbanDone/Text"), "Bob: buy <b>gold</b>");
  game.Shot("admin_moderator_unbanned_" + language);
  game.Tap("ModeratorUnbanDone/Ok");
  game.RunFrames(3);
  const Server::Json& bobAccount = game.GetServer().Accounts().at("Bob");
  EXPECT_EQ(bobAccount.at("chatBanUntil").get<int64_t>(), 0);
  EXPECT_TRUE(bobAccount.at("chatBans").at(0).value("lifted", false));
  EXPECT_EQ(bob.Received().Last(ServerEvent::getChatBanInfo).getInt(), 0);
  game.WaitUntil("the card without the lifted ban", [&] { return !game.IsShown("ModeratorCard/Line"); });

  // Switched off: the moderator is no moderator at the next login.
  game.Tap("ModeratorCard/OnOff");
  game.RunFrames(3);
  EXPECT_FALSE(game.GetServer().Accounts().at("Mod").value("moderatorActive", true));
  game.Tap("ModeratorCard/Close");
  game.Tap("ModeratorList/Close");
}

INSTANTIATE_TEST_SUITE_P(Languages, ModeratorPanels,
                         testing::Values(LanguageType::English, LanguageType::Russian, LanguageType::German,
                                         LanguageType::Spanish),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

TEST(ModeratorPanels, AnAdministratorAddsAModeratorAndAnIdThatIsNoNumberSendsNothing) {
  Journey game({.account = kAdminAccount});
  ScriptedPlayer ann = game.Join("Ann");
  OpenAdminPage(game);
  TypeInto(game, "Moderators/Add/Description", "https://example.org/ann");
  game.Tap("Moderators/Add/AddButton");
  game.RunFrames(2);
  EXPECT_EQ(game.Sent().Count(ServerAction::AdminAddModerator), 0) << "an empty id";
  TypeInto(game, "Moderators/Add/Id", std::to_string(AccountIdOf(ann)));
  game.Tap("Moderators/Add/AddButton");
  game.RunFrames(3);
  const Server::Json& account = game.GetServer().Accounts().at("Ann");
  EXPECT_TRUE(account.value("moderator", false));
  EXPECT_EQ(account.value("moderatorDescription", ""), "https://example.org/ann");

  // The switch off stops the polls.
  game.Tap("AdminPage/LivePanels");
  game.RunFrames(2);
  const int figures = game.Received().Count(ServerEvent::GetAdmin);
  game.RunFor(3);
  EXPECT_EQ(game.Received().Count(ServerEvent::GetAdmin), figures);
}

// Whole minutes below an hour, whole hours below a day, then whole days, in the Russian of the figures.
TEST(ModeratorPanels, TheServersUptimeIsInMinutesHoursOrDays) {
  Journey game({.account = kAdminAccount, .language = LanguageType::Russian});
  OpenAdminPage(game);
  game.WaitUntil("the figures", [&] { return game.Text("ServerFigures/Players") != "…"; });
  game.SetServerSilent(true);
  const std::pair<int, const char*> cases[] = {
      {3599, "59 мин."}, {3600, "1 ч."}, {86399, "23 ч."}, {86400, "1 д."}, {90000, "1 д."}};
  for (const auto& [seconds, shown] : cases) {
    PacketWriteRequest figures;
    for (int value : {1, 2, 3, 4, 5, 6, 7, 8}) figures.addInt(value);
    game.Push(ServerEvent::GetAdmin, figures.addInt(seconds));
    game.RunFrames(2);
    EXPECT_EQ(game.Text("ServerFigures/Uptime"), std::string("Сервер онлайн: ") + shown) << seconds;
  }
  EXPECT_EQ(game.Text("ServerFigures/Payments"), "Донатов: 3 (4 руб.)");
  EXPECT_EQ(game.Text("ServerFigures/Online"), "Онлайн: 1");
  game.SetServerSilent(false);
}

// The stand-in answers none of these to a player who is no administrator, whatever the client sends.
TEST(ModeratorPanels, APlainPlayerIsRefusedThePanelsTheFiguresAndTheCommands) {
  Journey game;
  ScriptedPlayer mod = game.Join("Mod", R"({"moderator": true})");
  ScriptedPlayer bob = game.Join("Bob", BannedBy(AccountIdOf(mod), "Bob: hi", 1));
  game.Tap("Hud/Phone");
  EXPECT_FALSE(game.IsShown("Phone/Admin"));
  game.GetNetwork().Send(ServerAction::RequestBanList, PacketWriteRequest().addInt(1));
  game.GetNetwork().Send(ServerAction::RequestBanList, PacketWriteRequest().addInt(2));
  game.GetNetwork().Send(AdminGetServerStats, PacketWriteRequest().addInt(0));
  game.GetNetwork().Send(ServerAction::AdminAddModerator, PacketWriteRequest().addInt(AccountIdOf(bob)).addString(""));
  game.GetNetwork().Send(ServerAction::AdminTurnOnOffModerator, PacketWriteRequest().addInt(AccountIdOf(mod)));
  game.GetNetwork().Send(ServerAction::AdminModeratorUnban,
                         PacketWriteRequest().addInt(AccountIdOf(bob)).addInt(AccountIdOf(mod)));
  // A moderator who is no administrator is refused the panels too.
  mod.Send(ServerAction::RequestBanList, PacketWriteRequest().addInt(3).addInt(AccountIdOf(mod)));
  game.RunFor(2);
  EXPECT_EQ(game.Received().Count(ServerEvent::getAdminModeratorsPanels), 0);
  EXPECT_EQ(game.Received().Count(ServerEvent::GetAdmin), 0);
  EXPECT_EQ(mod.Received().Count(ServerEvent::getAdminModeratorsPanels), 0);
  const Server::Json& account = game.GetServer().Accounts().at("Bob");
  EXPECT_FALSE(account.value("moderator", false));
  EXPECT_GT(account.at("chatBanUntil").get<int64_t>(), 0);
  EXPECT_TRUE(game.GetServer().Accounts().at("Mod").value("moderatorActive", true));
}

class Tops : public testing::TestWithParam<LanguageType> {};

// Every player has the tops in the phone: the best players, the best clan members and the best clans, with names
// drawn literally; a later answer rebuilds the lists, and a kind the game does not know is skipped.
TEST_P(Tops, EveryPlayerSeesTheThreeTopsInThePhone) {
  Journey game({.account = R"({"level": 3})", .language = GetParam()});
  const std::string language(LanguageCode(GetParam()));
  ScriptedPlayer ann = game.Join("<i>Ann</i>", R"({"level": 9})");
  game.Tap("Hud/Phone", "Phone/Tops");
  ASSERT_TRUE(game.IsShown("TopsPage/Players"));
  // The first answer came while loading; the phone's lists were filled then.
  EXPECT_THAT(game.Text("TopsPage/Players"), HasSubstr("Player1"));
  EXPECT_TRUE(game.IsShown("TopsPage/Clans/Empty"));

  game.Push(ServerEvent::getTops, PacketWriteRequest()
                                      .addInt(5)
                                      .addInt(1)
                                      .addString("<i>Ann</i>")
                                      .addInt(4000)
                                      .addInt(1)
                                      .addInt(2)
                                      .addString("Player1")
                                      .addInt(300)
                                      .addInt(1)
                                      .addInt(1)
                                      .addString("Ann")
                                      .addInt(900)
                                      .addInt(2)
                                      .addInt(1)
                                      .addString("Ночные Волки")
                                      .addInt(12000)
                                      .addInt(3)
                                      .addInt(1)
                                      .addString("Nobody")
                                      .addInt(1)
                                      .addInt(4));
  game.RunFrames(2);
  EXPECT_THAT(game.Text("TopsPage/Players"), HasSubstr("<i>Ann</i>"));
  EXPECT_THAT(game.Text("TopsPage/ClanMembers"), HasSubstr("900"));
  EXPECT_THAT(game.Text("TopsPage/Clans"), HasSubstr("Ночные Волки"));
  EXPECT_THAT(game.Text("TopsPage"), Not(HasSubstr("Nobody")));
  EXPECT_FALSE(game.IsShown("TopsPage/Clans/Empty"));
  EXPECT_FALSE(game.IsShown("Loading")) << "a late answer leaves the game in sight";
  game.Shot("tops_" + language);

  game.Push(ServerEvent::getTops, PacketWriteRequest().addInt(1).addInt(1).addString("Solo").addInt(5).addInt(1));
  game.RunFrames(2);
  EXPECT_THAT(game.Text("TopsPage/Players"), Not(HasSubstr("<i>Ann</i>")));
  EXPECT_TRUE(game.IsShown("TopsPage/Clans/Empty"));
}

INSTANTIATE_TEST_SUITE_P(Languages, Tops,
                         testing::Values(LanguageType::English, LanguageType::Russian, LanguageType::German,
                                         LanguageType::Spanish),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

}  // namespace
}  // namespace Velmora
