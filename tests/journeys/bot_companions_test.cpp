// A player alone with the bots: a bot asks to join the player's new clan and is accepted, money sent from the bot's
// card arrives in its account, and a bot's plate opens its card.

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/clan_codes.h"
#include "server/bots/bot_clans.h"
#include "server/modules/clans.h"
#include "support/journey.h"

namespace Velmora {
namespace {

constexpr const char* kFounder = R"({"level": 30, "money": 1000000, "diamonds": 100})";

void TypeInto(Journey& game, std::string_view path, const std::string& text) {
  game.Find(path).GetObject().Require<ui::InputField>().SetText(text);
  game.RunFrames(2);
}

void OpenClanTab(Journey& game) {
  if (!game.GetPlayer().playerUI->isMobile()) game.Tap("Hud/Phone");
  game.Tap("Clans");
}

TEST(BotCompanions, ABotAsksToJoinThePlayersClanAndTakesMoneyFromItsCard) {
  Journey game({.account = kFounder, .language = LanguageType::German, .bots = 4});
  const int moneyBefore = game.GetPlayer().money;

  // A closed clan, founded through the window.
  OpenClanTab(game);
  game.WaitUntil("the top", [&] { return game.IsShown("ClansPage/TopPanel"); });
  game.Tap("ClansPage/Menu1/Create", "TypeChoice/Type1");
  TypeInto(game, "Form/Name", "Nachtwache");
  game.Find("Form/Open").GetObject().Require<ui::Dropdown>().SetValue(1);
  game.RunFrames(2);
  game.Tap("Form/CreateClan", "FormConfirm/Confirm");
  game.WaitUntil("the new clan's card", [&] { return game.GetNetwork().startClanId != kNoClanId; });
  const Server::Json& clan = *game.GetServer().Get<Server::Clans>().FindClan(game.GetNetwork().startClanId);

  // A bot asks after a while; the leader accepts it.
  game.WaitUntil(
      "a bot's request", [&] { return !clan.at("requests").empty(); }, Server::BotClans::kPassSeconds + 5);
  const int botId = clan.at("requests").at(0);
  const Server::Json& bot = *game.GetServer().FindAccount(botId);
  game.Tap("Phone/Close");
  OpenClanTab(game);
  game.Tap("Card/Members");
  EXPECT_THAT(game.Text("Member1"), testing::HasSubstr(bot.at("name").get<std::string>()));
  EXPECT_EQ(game.Text("Member1/Role"), "") << "a request has no rank yet";
  game.Shot("bot_request");
  game.Tap("Member1/Accept", "AcceptDialog/Confirm");
  game.WaitForText("2 / 10");
  EXPECT_EQ(clan.at("members").at(1).at("id"), botId);

  // Its card, from its line, with its level and the clan; money sent from it arrives.
  game.Tap("Card/Members", "Member1");
  game.WaitUntil("the bot's card", [&] { return game.IsShown("PlayerCard/Content"); });
  EXPECT_EQ(game.Text("PlayerCard/Nickname"), bot.at("name").get<std::string>());
  EXPECT_EQ(game.Text("PlayerCard/Level"), std::to_string(bot.at("level").get<int>()));
  EXPECT_EQ(game.Text("PlayerCard/Clan"), "Nachtwache [NACHT]");
  game.Shot("bot_card");
  const int botMoney = bot.at("money");
  game.Tap("PlayerCard/TransferButton");
  game.Find("Transfer/Money/Field").GetObject().Require<ui::InputField>().SetText("2500");
  game.RunFrames(2);
  game.Tap("Transfer/Send");
  game.WaitUntil("the money sent", [&] { return game.GetPlayer().money == moneyBefore - kClanFoundingPrice - 2500; });
  EXPECT_EQ(bot.at("money"), botMoney + 2500);
}

TEST(BotCompanions, ABotsPlateOpensItsCardWithItsLevelAndClan) {
  Journey game({.bots = 3});
  const Server::Session* founder = nullptr;
  for (int id = 1; id < 10; ++id) {
    const Server::Session* session = game.GetServer().Find(id);
    if (session && session->IsBot() && session->avatar.clan == "Night Owls") founder = session;
  }
  ASSERT_TRUE(founder) << "the first bot founded the open clan";

  // A step behind where the walker will be once the ground has come, so that the camera sees its plate close by.
  for (int attempt = 0; attempt < 5 && !game.IsShown("PlayerButtons/PlayerCardButton"); ++attempt) {
    const Vec3 before = founder->avatar.position;
    game.RunFrames(10);
    const Vec3 velocity = (founder->avatar.position - before) / static_cast<float>(10 * Journey::kFrame);
    const Vec3 forward = Normalized(Horizontal(game.GetPlayer().cameraActive_Camera()->GetObject().Forward()));
    game.JumpTo(founder->avatar.position + velocity * 1.2f - forward);
    game.RunFrames(3);
  }
  game.Tap("PlayerButtons/PlayerCardButton");
  EXPECT_EQ(game.Sent().Last(ServerAction::OpenPlayerCard).getInt(), founder->id);
  game.WaitUntil("the bot's card", [&] { return game.IsShown("PlayerCard/Content"); });
  EXPECT_EQ(game.Text("PlayerCard/Nickname"), founder->avatar.name);
  EXPECT_EQ(game.Text("PlayerCard/Level"), std::to_string(founder->Account().at("level").get<int>()));
  EXPECT_EQ(game.Text("PlayerCard/Clan"), "Night Owls [OWL]");
  EXPECT_TRUE(game.IsShown("PlayerCard/ClanButton"));
  game.Shot("bot_card_from_plate");
}

}  // namespace
}  // namespace Velmora
