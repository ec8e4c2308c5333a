// The air drop: a crate announced with an area on the map and a line in the chat, placed in the world, opened by the
// first player who reaches it, and gone for everyone.

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

#include "characters/on_foot/character_camera.h"
#include "engine/core/json_vectors.h"
#include "engine/scene/object.h"
#include "engine/services/built_in.h"
#include "engine/services/prefs.h"
#include "engine/ui/element.h"
#include "navigation/map/map_position_convector.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/air_drop_area.h"
#include "rewards/air_drop/air_drop.h"
#include "server/modules/air_drop.h"
#include "social/chat/chat.h"
#include "support/journey.h"
#include "world/scenery/day_night_cycle.h"

namespace Velmora {
namespace {

Server::AirDrop& Drops(const Journey& game) { return game.GetServer().Get<Server::AirDrop>(); }
AirDrop& Drop(const Journey& game) { return *game.GetPlayer().Find<AirDrop>(); }

bool CrateShown(const Journey& game) { return Drop(game).airDrop->IsActive(); }
bool CircleShown(const Journey& game) { return Drop(game).airDropCircle_go->IsActive(); }

int InformationLines() {
  int lines = 0;
  for (const ChatMessage& line : Chat::Instance()->Messages(ChatType::Near)) {
    lines += line.UserIdBd == ChatSenders::kInformation && line.Text == Translate("Game/Airdrop propped");
  }
  return lines;
}

// The opened flags of the crate's last messages in an inbox.
std::vector<bool> Openings(const PacketLog<ServerEvent>& inbox) {
  std::vector<bool> flags;
  for (PacketReadRequest packet : inbox.All(ServerEvent::getAirDropOpenDel)) flags.push_back(packet.getBool());
  return flags;
}

TEST(AirDrop, AnnouncedOnTheMapOpenedByTheFirstWithinReachAndGoneForBoth) {
  Journey game({.account = R"({"money": 1000, "diamonds": 10, "resources": [1, 2, 3, 4, 5, 6]})"});
  ScriptedPlayer bea = game.Join("Bea");
  bea.ReportOnFoot({-1000, 175, 6000}, {});
  EXPECT_FALSE(CircleShown(game));
  EXPECT_FALSE(CrateShown(game));

  Drops(game).DropNow();
  const Vec3 crate = *Drops(game).Crate();
  game.WaitUntil("the crate", [&] { return CrateShown(game); });
  EXPECT_TRUE(CircleShown(game));
  EXPECT_EQ(InformationLines(), 1) << "one system line in the chat";
  // The area holds the crate, and the circle stands at the announced centre.
  const Vec2 centre = Drops(game).Centre();
  EXPECT_LE(glm::length(Vec2(crate.x, crate.z) - centre), kAirDropAreaRadius);
  const Vec2 onMap = MapPositionConvector::WorldToMapPosition({centre.x, 0, centre.y});
  EXPECT_NEAR(Drop(game).airDropCircle->Position().x, onMap.x, 0.01f);
  EXPECT_NEAR(Drop(game).airDropCircle->Position().y, onMap.y, 0.01f);
  EXPECT_LT(Distance(Drop(game).airDrop->Position(), game.GetPlayer().ToLocal(crate)), 0.01f);
  EXPECT_GE(bea.Received().Count(ServerEvent::getAirDropInfo), 1);

  // Bea asks from afar: nothing opens.
  bea.Send(ServerAction::GetAirDrop);
  game.RunFor(1.5);
  EXPECT_TRUE(Drops(game).Crate()) << "out of reach";
  EXPECT_TRUE(Openings(bea.Received()).empty());
  game.RunFor(3);
  EXPECT_TRUE(CrateShown(game)) << "the repeated position keeps it standing";

  // The player walks up to it: the action button opens it, and the balances are the server's.
  game.JumpTo(crate + Vec3(6, 0.8f, 0));
  game.Shot("air_drop_map");
  game.WalkTo(crate + Vec3(1.6f, 0, 0), 0.5f, 20, [&] { return game.IsShown("Hud/Action"); });
  game.WaitUntil("the button", [&] { return game.IsShown("Hud/Action"); });
  game.Shot("air_drop_crate");
  game.Tap("Hud/Action");
  game.WaitUntil("the crate opened", [&] { return !CrateShown(game); });
  const Player& player = game.GetPlayer();
  EXPECT_GT(player.money, 1000);
  EXPECT_EQ(player.money, game.Account().at("money"));
  EXPECT_EQ(player.diamonds, game.Account().at("diamonds"));
  for (size_t index = 0; index < player.resources.size(); ++index) {
    EXPECT_EQ(player.resources[index], game.Account().at("resources").at(index));
  }
  EXPECT_EQ(player.exp, game.Account().at("exp"));
  EXPECT_FALSE(CircleShown(game));
  EXPECT_FALSE(game.IsShown("Hud/Action"));
  EXPECT_FALSE(Drops(game).Crate());
  EXPECT_EQ(Openings(game.Received()), std::vector<bool>{true});
  game.WaitUntil("Bea told", [&] { return Openings(bea.Received()) == std::vector<bool>{false}; });
  game.Shot("air_drop_opened");

  // A second request finds nothing.
  const int money = player.money;
  game.GetPlayer().network->Send(ServerAction::GetAirDrop);
  game.RunFor(1);
  EXPECT_EQ(player.money, money);
  EXPECT_EQ(Openings(game.Received()).size(), 1U);
}

TEST(AirDrop, ACrateWithoutAFreshPositionGoesAndAQuietAnnouncementPostsNothing) {
  Journey game;
  const auto position = [](Vec3 at) { return PacketWriteRequest().addVec3(at).addVec3({0, 30, 0}); };
  game.Push(ServerEvent::getAirDropPos, position(game.Position() + Vec3(5, 0, 0)));
  EXPECT_TRUE(CrateShown(game));
  EXPECT_NEAR(Drop(game).airDrop->Euler().y, 30, 0.01f);
  game.RunFor(2.5);
  EXPECT_TRUE(CrateShown(game));
  game.RunFor(1);
  EXPECT_FALSE(CrateShown(game)) << "3 s after the last position";

  // Announced and then called off: the circle goes, and only the first posts a line.
  game.Push(ServerEvent::getAirDropInfo, PacketWriteRequest().addBool(true).addFloat(-1900).addFloat(6900));
  EXPECT_TRUE(CircleShown(game));
  game.Push(ServerEvent::getAirDropInfo, PacketWriteRequest().addBool(false));
  EXPECT_FALSE(CircleShown(game));
  EXPECT_EQ(InformationLines(), 1);
  // A centre that is no number leaves the map as it was.
  game.Push(ServerEvent::getAirDropInfo, PacketWriteRequest().addBool(true).addFloat(NAN).addFloat(6900));
  EXPECT_FALSE(CircleShown(game));
  EXPECT_EQ(InformationLines(), 1);

  // Removed: crate and circle go, and balances stay.
  game.Push(ServerEvent::getAirDropInfo, PacketWriteRequest().addBool(true).addFloat(-1900).addFloat(6900));
  game.Push(ServerEvent::getAirDropPos, position({-1900, 175, 6900}));
  const int money = game.GetPlayer().money;
  game.Push(ServerEvent::getAirDropOpenDel, PacketWriteRequest().addBool(false));
  EXPECT_FALSE(CrateShown(game));
  EXPECT_FALSE(CircleShown(game));
  EXPECT_EQ(Drop(game).airdrop_time, -1);
  EXPECT_EQ(game.GetPlayer().money, money);
}

class AirDropIn : public testing::TestWithParam<LanguageType> {};

// By day, with the chat open, a few steps before the crate and looking at it.
TEST_P(AirDropIn, TheChatLineAndTheAreaRead) {
  Journey game({.language = GetParam(), .prepare = [] { Prefs::SetInt("isChatActive", 1); }});
  game.GetPlayer()._dayNightCycle->SetMode(DayNightCycleMode::Day);
  Drops(game).DropNow();
  game.WaitUntil("the crate", [&] { return CrateShown(game); });
  const Vec3 crate = *Drops(game).Crate();
  game.JumpTo(crate + Vec3(0, 0.8f, -2.2f));
  CharacterCamera& camera = *game.GetPlayer().characterCamera;
  camera.mouseX = 0;
  camera.mouseY = 12;
  camera.currentZoom = 5;
  game.WaitUntil("the button", [&] { return game.IsShown("Hud/Action"); });
  game.RunFor(1.5);
  EXPECT_THAT(game.Text("Chat/Lines"), testing::HasSubstr(Translate("Game/Airdrop propped")));
  game.Shot("air_drop_" + std::string(LanguageCode(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, AirDropIn, testing::ValuesIn(kLanguages));

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

// A player who logs in while a crate stands is told of it, and sees it.
TEST(AirDrop, OneWhoLogsInDuringADropSeesTheCrate) {
  Journey game({.account = R"({"position": [-1943, 175.25, 6945]})", .waitForPlayer = false});
  Drops(game).DropNow();
  game.WaitForPlayer();
  game.WaitUntil("the crate", [&] { return CrateShown(game); });
  EXPECT_TRUE(CircleShown(game));
  game.RunFor(5);
  EXPECT_TRUE(CrateShown(game));
  EXPECT_LT(Distance(Drop(game).airDrop->Position(), game.GetPlayer().ToLocal(*Drops(game).Crate())), 0.01f);
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

// A crate that lands in another area of the action button would be hidden behind that area's offer. Zones reach up
// to 5 m and the crate's 2.5 m.
TEST(AirDrop, ItsPointsLieClearOfTheJobSitesAndOneTimeWorks) {
  const Server::Json drops = Server::Json::parse(BuiltIn::Read("data/air_drop.json"));
  const Server::Json works = Server::Json::parse(BuiltIn::Read("data/works.json"));
  std::vector<Vec3> taken;
  for (const Server::Json& work : works.at("oneTimeWorks")) {
    for (const Server::Json& point : work.at("points")) taken.push_back(ReadVec3(point.at("at")));
  }
  for (const Server::Json& kind : works.at("sites")) {
    for (const Server::Json& site : kind) {
      if (site.contains("at")) taken.push_back(ReadVec3(site.at("at")));
    }
  }
  ASSERT_FALSE(taken.empty());
  for (const Server::Json& point : drops.at("points")) {
    const Vec3 drop = ReadVec3(point);
    for (const Vec3& other : taken) EXPECT_GT(Distance(drop, other), 10.0f) << point.dump();
  }
}

}  // namespace
}  // namespace Velmora
