// Crossing the island: position reports, the floating origin, and the ways back onto the ground.

#include "player/player.h"
#include "protocol/network.h"
#include "settings/game_settings.h"
#include "support/journey.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

// Height of the water in the world's frame. Scene positions have to go through ToWorld before they
// are compared with it.
constexpr float kSeaLevel = 150;

Vec3 PlaceOf(std::string_view id) { return WorldSites::Get().Find(id).position; }

TEST(Travel, ReportsBeginOnceLoadedAndGoTenTimesASecond) {
  // The test starts watching before the player is ready, or it would miss the very first report.
  Journey game({.waitForPlayer = false});
  game.WaitUntil("the first report", [&] {
    const bool reported = game.Sent().Count(ServerAction::SendPlayerTransform) > 0;
    // Checked at each poll, so a report sent ahead of OnPlayerLoad fails even if the load message
    // follows a moment later.
    EXPECT_TRUE(!reported || game.Sent().Count(ServerAction::OnPlayerLoad) == 1);
    return reported;
  });
  // Drops the reports of the start-up, so that five seconds at ten a second give 50, give or take
  // one at the ends of the window.
  game.Sent().Clear();
  game.RunFor(5);
  EXPECT_NEAR(game.Sent().Count(ServerAction::SendPlayerTransform), 50, 1);

  // Each get moves the reader on, so these lines must keep the packet's order: time, position,
  // angles, two flags, and then nothing more.
  auto report = game.Sent().Last(ServerAction::SendPlayerTransform);
  EXPECT_NEAR(report.getDouble(), Server::GameServer::Now(), 0.5);
  EXPECT_LT(Distance(report.getVec3(), PlaceOf("start")), 0.2f);
  EXPECT_LT(Distance(report.getVec3(), {0, 90, 0}), 1);
  EXPECT_FALSE(report.getBool() || report.getBool());
  EXPECT_TRUE(report.isEnd());
}

TEST(Travel, WalkingAcrossAnOriginShiftShowsInNeitherTheReportsNorTheView) {
  // The origin lies where the player logs in: 1,497 m west of the start, so that a few steps east cross the limit.
  Journey game({.account = R"({"position": [-3597, 175.25, 6870]})", .waitForPlayer = false});
  game.WaitUntil("the world", [&] { return Player::instance() && Player::instance()->GetTransformPlayer(); });
  game.JumpTo(PlaceOf("start"));
  game.WaitForPlayer();
  game.RunFor(1);
  Player& player = game.GetPlayer();
  // Taken after the jump but before the walk. The start is 1,497 m from this origin, so the limit
  // of 1,500 m is crossed about three metres into the ten-metre walk.
  const Vec3 firstOrigin = player.positionWorldDifference;

  game.Sent().Clear();
  // Camera and player are both measured in the scene's frame. If a shift moved one a frame later
  // than the other, they would be some 1,500 m apart in that frame.
  game.EveryFrame(
      [&] { EXPECT_LT(Distance(player.cameraActive().Position(), player.GetTransformPlayer()->Position()), 5); });
  game.WalkTo(PlaceOf("start") + Vec3(10, 0, 0));
  EXPECT_NEAR(Distance(player.positionWorldDifference, firstOrigin), 1500, 1);
  EXPECT_NEAR(player.ToWorld(player.water->Position()).y, kSeaLevel, 0.01f);

  Vec3 last = PlaceOf("start");
  for (auto report : game.Sent().All(ServerAction::SendPlayerTransform)) {
    report.getDouble();
    const Vec3 position = report.getVec3();
    // std::exchange hands back the previous position while storing the new one. At ten reports a
    // second, 0.7 m allows 7 m/s, while a report in the scene's frame would leap by about 1,500 m.
    EXPECT_LT(Distance(std::exchange(last, position), position), 0.7f);
    EXPECT_NEAR(position.y, PlaceOf("start").y, 0.2f);
  }
  // Also fails when no report was sent, since last would still be the start.
  EXPECT_GT(last.x, PlaceOf("start").x + 8);
}

TEST(Travel, ATeleportToTheFarShoreEndsOnItsGround) {
  Journey game;
  game.Push(ServerEvent::Teleport, PacketWriteRequest().addVec3(PlaceOf("village") + kUp).addInt(0));
  game.RunFor(8);
  EXPECT_LT(Distance(game.Position(), PlaceOf("village")), 1);
  EXPECT_LT(Length(game.GetPlayer().GetTransformPlayer()->Position()), 5) << "the origin has followed";
  game.Shot("far_shore");
}

TEST(Travel, TheServerMovesThePlayerOnlyToAPlaceThatIsANumber) {
  Journey game;
  const Vec3 village = PlaceOf("village") + kUp;
  // The first packet has a bad position, the second a good position with a bad angle. Either one
  // is enough to have the whole move refused.
  game.Push(ServerEvent::getSetLocation, PacketWriteRequest().addVec3({NAN, 0, 0}).addVec3({}));
  game.Push(ServerEvent::getSetLocation, PacketWriteRequest().addVec3(village).addVec3({0, INFINITY, 0}));
  game.ExpectError("not finite");
  game.RunFor(1);
  EXPECT_LT(Distance(game.Position(), PlaceOf("start")), 1);

  // The same place with finite angles is accepted, so the refusals above were due to the numbers
  // alone.
  game.Push(ServerEvent::getSetLocation, PacketWriteRequest().addVec3(village).addVec3({0, 90, 0}));
  game.RunFor(8);
  EXPECT_LT(Distance(game.Position(), PlaceOf("village")), 1);
}

// The start position is kept in the world's frame, as the login gives it, whatever the scene's origin has done since.
TEST(Travel, AMoveByTheServerAfterTheOriginHasFollowedIsKeptInTheWorld) {
  Journey game;
  game.Push(ServerEvent::Teleport, PacketWriteRequest().addVec3(PlaceOf("village") + kUp).addInt(0));
  game.RunFor(8);
  const Player& player = game.GetPlayer();
  // Without a shift the two frames would nearly agree, and the check of startPosition below would
  // prove nothing.
  ASSERT_GT(Length(player.positionWorldDifference), 1000) << "the origin has followed to the far shore";

  const Vec3 beach = PlaceOf("beach") + kUp;
  game.Push(ServerEvent::getSetLocation, PacketWriteRequest().addVec3(beach).addVec3({0, 90, 0}));
  game.RunFor(8);
  EXPECT_LT(Distance(player.network->startPosition, beach), 0.01f);
  EXPECT_LT(Distance(game.Position(), PlaceOf("beach")), 1);
}

TEST(Travel, AFallIntoTheSeaEndsAtTheNearestSafePlace) {
  Journey game;
  game.JumpTo(PlaceOf("beach") + Vec3(0, 3, 400));
  game.ExpectError("Teleport fail");
  game.RunFor(6);
  game.TakeErrors();
  EXPECT_TRUE(game.Logged("Teleport go"));
  EXPECT_LT(Distance(game.Position(), PlaceOf("beach")), 60);
  EXPECT_GT(game.Position().y, kSeaLevel - 1);
}

TEST(Travel, TheCountdownCanBeCancelledAndHelpComesOnlyToTheDesertIslet) {
  Journey game;
  game.Tap("Unstick");
  game.WaitForText(Translate("Game/Teleport after") + "4");
  game.Tap("TeleportCountdown/Cancel");
  // Longer than the four seconds that were left, so a countdown still running after the cancel
  // would have moved the player by now.
  game.RunFor(6);
  EXPECT_LT(Distance(game.Position(), PlaceOf("start")), 1);
  EXPECT_FALSE(game.IsShown("SOS"));

  game.JumpTo(PlaceOf("islet") + kUp * 4.0f);
  game.Tap("SOS");
  game.RunFor(1);
  game.Shot("desert_islet");
  game.RunFor(8);
  EXPECT_LT(Distance(game.Position(), PlaceOf("harbour")), 1);
  EXPECT_FALSE(game.IsShown("SOS"));
}

TEST(Travel, ASteadyFrameRateIsReportedAndRaisesAutomaticGraphics) {
  Journey game;
  GameSettings& settings = GameSettings::Instance();
  settings.SetFPSLimit(FPSLimit::Limit30);
  settings.SetGraphic(GraphicType::Bad);
  settings.SetAutoGraphic(true);
  game.RunFor(42);
  // Three integers in order: the measured rate, the graphics level, which has gone up from Bad,
  // and the limit set above.
  auto report = game.Sent().Last(ServerAction::SendFPS);
  EXPECT_NEAR(report.getInt(), 30, 1);
  EXPECT_EQ(report.getInt(), static_cast<int>(GraphicType::Normal));
  EXPECT_EQ(report.getInt(), 30);
}

}  // namespace
}  // namespace Velmora
