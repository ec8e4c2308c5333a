// The car dealer's stands: their cars on display, their screen, and buying from them.

#include <nlohmann/json.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "support/journey.h"
#include "tuning/showroom/stand.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/my_cars.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

// Walks a player up to stand 1 of the showroom and checks the purchase there, on the screen and at
// the server, and then the displayed car itself. WalkToStand brings the two purchase tests from
// the street to the open screen, so they begin by reading its texts. The other two tests work on
// the stand directly: one pushes a new record from the server, the other compares the car's body
// while the player is far off and near. Each test first waits until the stand exists and holds a
// car, because both are dereferenced afterwards.
constexpr Vec3 kBeforeStand1(-1859.2f, 175.25f, 6932.3f);

// How many of the car's colliders lie on the layer.
int CollidersOn(const CarPlayer& car, int layer) {
  int count = 0;
  for (const Collider* collider : car.GetObject().GetAllInChildren<Collider>()) {
    // The comparison counts as 1 or 0, so a car with nothing on the layer gives 0.
    count += collider->GetObject().Layer() == layer;
  }
  return count;
}

// Lands 4 m short along x so that the offer has to come up by walking, and returns only once
// CarShowroom is shown.
void WalkToStand(Journey& game) {
  game.JumpTo(kBeforeStand1 + Vec3(-4, 0, 0));
  game.WaitUntil("the cars on display", [] { return Stand::Find(1) && Stand::Find(1)->DisplayedCar(); });
  game.WalkTo(kBeforeStand1, 0.5f);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Open"); });
  EXPECT_TRUE(game.Text("Hud/Open").starts_with(Translate("Game/Open"))) << game.Text("Hud/Open");
  game.Shot("showroom_stand");
  game.Tap("Hud/Open");
  game.WaitUntil("the screen", [&] { return game.IsShown("CarShowroom"); });
}

TEST(Showroom, ACarIsBoughtFromAStand) {
  Journey game({.account = R"({"money": 20000})"});
  Player& player = game.GetPlayer();
  WalkToStand(game);
  EXPECT_EQ(game.Text("CarShowroom/Title"), "Meridan");
  EXPECT_EQ(game.Text("CarShowroom/Price"), "12 000");
  EXPECT_EQ(game.Text("CarShowroom/Speed"), "170 km/h");
  EXPECT_EQ(game.Text("CarShowroom/DriveWheel"), "Front");
  EXPECT_GT(CollidersOn(*Stand::Find(1)->DisplayedCar(), Stand::StopMoveLayer), 0);
  game.Shot("showroom");

  game.Tap("CarShowroom/Buy");
  game.Shot("showroom_confirmation");
  // Cleared after Buy, so that Last can only find a request that Confirm sent.
  game.Sent().Clear();
  game.Tap("ConfirmPurchase/Confirm");
  auto request = game.Sent().Last(ServerAction::CarShowroom);
  EXPECT_EQ(request.getByte(), 1);
  EXPECT_EQ(request.getInt(), 1);
  // The garage changes only with the server's answer, so the money and the stored account are read
  // after this wait.
  game.WaitUntil("the bought car", [&] { return player.playerUI->myCars.at(1).id == 1; });
  // 20000 less the price of 12000.
  EXPECT_EQ(player.money, 8000);
  EXPECT_EQ(game.Account().at("garage").at(1).at("model"), 1);
  game.RunFrames(2);
  EXPECT_FALSE(game.IsShown("CarShowroom")) << "the screen closes on the bought car";
}

TEST(Showroom, TooLittleMoneyIsRefused) {
  Journey game({.account = R"({"money": 1000})"});
  Player& player = game.GetPlayer();
  WalkToStand(game);
  EXPECT_TRUE(game.IsShown("CarShowroom/NotEnough"));
  EXPECT_FALSE(game.IsShown("CarShowroom/Buy"));
  game.Shot("showroom_not_enough");

  // Earlier garage messages must not count, since the wait below takes the first one for the
  // answer.
  game.Received().Clear();
  // With no Buy button to tap, the request goes out by hand with the same byte and int that the
  // screen sends, which puts the refusal to the server itself.
  game.GetNetwork().Send(ServerAction::CarShowroom, PacketWriteRequest().addByte(1).addInt(1));
  game.WaitUntil("the answer", [&] { return game.Received().Count(ServerEvent::GetGarage) == 1; });
  EXPECT_EQ(player.money, 1000);
  EXPECT_EQ(player.playerUI->myCars.at(1).id, MyCars::kNoCar);
}

// A stand that is told of another car shows it, and the car that it put away drives and collides as before.
TEST(Showroom, ANewRecordChangesTheCarOnDisplay) {
  Journey game;
  Player& player = game.GetPlayer();
  game.JumpTo(kBeforeStand1 + Vec3(-4, 0, 0));
  game.WaitUntil("the cars on display", [] { return Stand::Find(1) && Stand::Find(1)->DisplayedCar(); });
  // Taken before the push: afterwards DisplayedCar gives the new car, and the old one's layers
  // could no longer be checked.
  CarPlayer& meridan = *Stand::Find(1)->DisplayedCar();
  const int ownLayer = CollidersOn(meridan, Stand::StopMoveLayer);
  ASSERT_GT(ownLayer, 0);

  // The record starts with the stand's number and ends with the price, which the screen later
  // shows as 240 000.
  game.Push(ServerEvent::GetCarShowroomEvent,
            PacketWriteRequest().addInt(1).addBool(true).addInt(7).addInt(1).addInt(240000));
  Stand& stand = *Stand::Find(1);
  ASSERT_TRUE(stand.DisplayedCar());
  EXPECT_EQ(stand.DisplayedCar()->type_car, CarType::Supercar);
  EXPECT_EQ(CollidersOn(meridan, Stand::StopMoveLayer), 0) << "the put-away car has its own layers back";

  CarPlayer& again = player.carController->SpawnPlayerCar(1, Vec3(0, 200, 0), Vec3(0), false, false);
  EXPECT_EQ(CollidersOn(again, Stand::StopMoveLayer), 0);
  EXPECT_EQ(CollidersOn(again, Layers::kPreview), 0);
  again.Release();

  // This test did not go through WalkToStand, so the last 4 m to the offer are walked here.
  game.WalkTo(kBeforeStand1, 0.5f);
  game.Tap("Hud/Open");
  EXPECT_EQ(game.Text("CarShowroom/Title"), "Stilet");
  EXPECT_EQ(game.Text("CarShowroom/Price"), "240 000");

  game.Push(ServerEvent::GetCarShowroomEvent, PacketWriteRequest().addInt(12).addBool(false));
  game.ExpectError("The showroom has no stand 12");
}

// The cars on display rest on their wheels; while the player is away they are held still, and they are simulated again
// as the player comes near, where they stand as they stood.
TEST(Showroom, ACarOnDisplayIsHeldStillWhileThePlayerIsAway) {
  Journey game;
  game.WaitUntil("the cars on display", [] { return Stand::Find(1) && Stand::Find(1)->DisplayedCar(); });
  // Time for the car to settle, so that the resting place measured below is its final one.
  game.RunFor(3);
  const CarPlayer& car = *Stand::Find(1)->DisplayedCar();
  const RigidBody& body = *car.CarControllerKorvel->rigid;
  // Without this distance the kinematic check would say nothing about a player who is away.
  ASSERT_GT(Length(Horizontal(car.GetObject().Position() - game.GetPlayer().GetTransformPlayer()->Position())), 100);
  EXPECT_TRUE(body.IsKinematic());
  // Kept in world space, as is the later measurement, so a shift of local coordinates in the jump
  // cannot pass for movement of the car.
  const Vec3 rest = game.GetPlayer().ToWorld(car.GetObject().Position());

  game.JumpTo(kBeforeStand1 + Vec3(-4, 0, 0));
  game.RunFor(2);
  EXPECT_FALSE(body.IsKinematic());
  EXPECT_LT(Distance(game.GetPlayer().ToWorld(car.GetObject().Position()), rest), 0.01f) << "it stands where it stood";
}

}  // namespace
}  // namespace Velmora
