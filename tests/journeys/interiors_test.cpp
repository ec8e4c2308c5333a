// Into the mall and out again.

#include "characters/on_foot/character_camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/render.h"
#include "engine/services/prefs.h"
#include "places/interiors/interior.h"
#include "places/interiors/interior_changer.h"
#include "places/interiors/interior_loader.h"
#include "player/player.h"
#include "support/journey.h"
#include "uikit/loading_screen.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

constexpr Vec3 kStreet{-2030, 175.25f, 6860};
constexpr Vec3 kDoor{-2030, 175.25f, 6853.6f};
// The interior stands about 725 units above the street, so a height is enough to tell inside from
// outside.
constexpr Vec3 kMall{-2030, 900, 6852};
constexpr const char* kBeforeTheMall = R"({"position": [-2030, 175.25, 6860], "yaw": 180})";

InteriorChanger& Changer(const Journey& game) { return *game.GetPlayer()._interiorChanger; }
// Reads what the client told the server last: 1 for the mall, 0 for outdoors. At least one report
// must have been sent.
int ReportedInterior(const Journey& game) { return game.Sent().Last(ServerAction::EnterPublicInterior).getInt(); }
// Finds the sun by its kind among the lights and dereferences the result unchecked, so the scene
// must have one.
float SunIntensity() { return (*std::ranges::find(Light::All(), Light::Kind::Sun, &Light::kind))->intensity; }

// An interiorId of 0 sends the player outdoors. The second afterwards gives a load or an unload
// time to finish before the checks.
void SendTeleport(Journey& game, Vec3 position, int interiorId) {
  game.Push(ServerEvent::Teleport, PacketWriteRequest().addVec3(position).addInt(interiorId));
  game.RunFor(1);
}

TEST(Interiors, TheMallAtNight) {
  Journey game({.account = kBeforeTheMall, .prepare = [] { Prefs::SetInt("day_night", 2); }});
  // The outdoor light is kept so that leaving can be checked to restore the same values.
  const float moonlight = SunIntensity();
  const Color ambient = Render::GetEnvironment().ambient;
  EXPECT_FALSE(game.IsShown("Interior/Enter"));
  game.Shot("mall_street");

  game.WalkTo(kDoor);
  game.Shot("mall_door");
  game.Tap("Interior/Enter");
  game.WaitUntil("the player is inside", [&] { return Changer(game).IsInInterior(); });
  game.RunFor(1.5);
  EXPECT_NEAR(game.Position().y, kMall.y, 0.1f);
  EXPECT_EQ(ReportedInterior(game), 1);
  EXPECT_FALSE(game.IsShown("Interior"));
  EXPECT_GT(SunIntensity(), moonlight);
  EXPECT_EQ(Render::GetEnvironment().Night(), 1) << "the sky over the skylight";
  game.Shot("mall_inside");

  game.WalkTo(kMall + Vec3(0, 0, -1.4f));
  game.RunFor(0.5);
  // With a wall close behind him the camera has to draw in towards the player.
  EXPECT_LT(game.GetPlayer().characterCamera->currentZoom, 1.5f) << "the wall is behind the player";
  game.Shot("mall_exit");
  game.Press(Key::E);
  game.RunFor(1.5);
  EXPECT_FALSE(Changer(game).IsInInterior());
  EXPECT_LT(Distance(game.Position(), kDoor), 5);
  EXPECT_EQ(ReportedInterior(game), 0);
  EXPECT_FALSE(game.IsShown("Interior"));
  EXPECT_EQ(SunIntensity(), moonlight);
  EXPECT_EQ(Render::GetEnvironment().ambient, ambient);
}

TEST(Interiors, ALoginInsideTheMallCanClimbItsStairs) {
  Journey game({.account = R"({"position": [-2030, 900, 6820], "yaw": 180, "interior": 1})"});
  // There is no wait before this: a login inside an interior must have finished loading it by the
  // time the player is ready.
  ASSERT_TRUE(Changer(game).IsInInterior());
  EXPECT_FALSE(game.GetPlayer().carAccess->CanSpawnCar());
  game.WalkTo(kMall + Vec3(0, 0, -53));
  // The walk to z = -53 leads up the stairs, and the floor there is 5 units higher.
  EXPECT_NEAR(game.Position().y, kMall.y + 5, 0.1f);
  game.WalkTo(kMall + Vec3(8, 0, -53));
  game.GetPlayer().characterCamera->mouseX = -35;
  game.RunFor(0.5);
  game.Shot("mall_gallery");
}

TEST(Interiors, TheServerTeleportsInAndOut) {
  Journey game({.account = kBeforeTheMall});
  const Vec3 inAShop = kMall + Vec3(11, 0, -5.5f);
  SendTeleport(game, inAShop, 1);
  EXPECT_LT(Distance(game.Position(), inAShop), 0.3f);
  // The Ref empties when the interior is destroyed, so it shows below whether the mall was kept or
  // unloaded.
  const Ref<Interior> mall = Changer(game).GetInterior();
  ASSERT_TRUE(mall);

  // The same interior is not loaded again, and it keeps the player within its radius.
  SendTeleport(game, kMall + kRight * 101.0f, 1);
  ASSERT_TRUE(mall);
  // A point 101 units away lies outside the radius, so the player is put at the mall's own arrival
  // point instead.
  EXPECT_LT(Distance(game.Position(), game.GetPlayer().ToWorld(mall->TeleportPosition())), 0.3f);

  // The bad position comes with interior 0. It has to be refused before anything changes, or the
  // mall would already be gone.
  SendTeleport(game, {NAN, 0, 0}, 0);
  game.ExpectError("not finite");
  EXPECT_TRUE(mall);

  SendTeleport(game, kStreet, 0);
  EXPECT_FALSE(mall);
  EXPECT_LT(Distance(game.Position(), kStreet), 0.3f);
  EXPECT_EQ(ReportedInterior(game), 0);
}

TEST(Interiors, ACarIsPushedOffTheDoorstepButNotByItsOwnerWalkingThere) {
  Journey game({.account = kBeforeTheMall});
  Player& player = game.GetPlayer();
  game.RunFor(2);
  player.carAccess->SpawnCar(0);
  game.WaitUntil("the car has come", [&] { return player.IsCar(); });
  const auto fromTheDoor = [&] { return Distance(player.ToWorld(player.car->Position()), kDoor); };

  // The car is set about 2.7 units from the door and has to end up some 7.7 away.
  player.car->SetPose(player.ToLocal(kDoor + Vec3(2.5f, 0.1f, 1)), FromEuler(0, 90, 0));
  game.RunFor(3);
  const float parked = fromTheDoor();
  EXPECT_NEAR(parked, 7.7f, 0.5f);
  // The owner now stands at the door himself. The car must stay within 0.2 of its distance, so his
  // arrival alone does not push it again.
  game.JumpTo(kDoor);
  game.RunFor(3);
  EXPECT_NEAR(fromTheDoor(), parked, 0.2f);
}

TEST(Interiors, AFailedLoadLeavesThePlayerOutside) {
  Journey game({.account = kBeforeTheMall});
  // The loader is called directly with a name that does not exist. The loading screen comes up at
  // once, and the failure has to take it down again, or the player would be stuck behind it.
  Changer(game).GetInteriorLoader().Load("Interiors/Missing");
  EXPECT_TRUE(game.GetPlayer()._loadingScreen->IsActive());
  game.ExpectError("Interiors/Missing");
  game.RunFrames(2);
  EXPECT_FALSE(game.GetPlayer()._loadingScreen->IsActive());
  EXPECT_FALSE(Changer(game).IsInInterior() || Changer(game).IsLoading());
}

}  // namespace
}  // namespace Velmora
