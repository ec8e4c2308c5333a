// Another player rides along in the player's car, until the doors are locked and the passenger is put out.

#include "player/player.h"
#include "player/player_ui.h"
#include "server/modules/cars.h"
#include "support/driver.h"
#include "vehicles/car_player.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/passengers/passengers_panel.h"
#include "vehicles/passengers/vehicle_seat.h"

namespace Velmora {
namespace {

int OwnCarId(const Journey& game) { return game.GetServer().Get<Server::Cars>().CarOf(game.GetSession())->id; }

void Board(ScriptedPlayer& other, int carId) {
  other.Send(ServerAction::EnterEnemyCar, PacketWriteRequest().addInt(carId));
}

TEST(Passengers, RideAlongUntilLockedOutAndPutOut) {
  Journey game;
  Korvel_VehicleController& car = StartDriving(game);
  ScriptedPlayer ann = game.Join("Ann", R"({"skin": 2})");
  ScriptedPlayer bob = game.Join("Bob");
  ann.ReportOnFoot(game.Position() + Vec3(0, 0, 3), {});
  bob.ReportOnFoot(game.Position() + Vec3(0, 0, -3), {});
  const int carId = OwnCarId(game);
  game.Tap("DoorLock");
  ASSERT_FALSE(car.isDoorClose);

  Board(ann, carId);
  game.WaitUntil("Ann's row", [&] { return game.IsShown("Passengers/Seat1/Eject"); });
  EXPECT_EQ(game.Text("Passengers/Seat1/Name"), "Ann");
  const CarPlayer& own = *game.GetPlayer().carPlayer;
  EXPECT_TRUE(own._vehicleSeats[1]->Skin()) << "Ann sits beside the driver";
  EXPECT_EQ(own._vehicleSeats[1]->Pose(), SeatPose::CarPassenger);
  EXPECT_TRUE(game.IsShown("Passengers/Seat1/Eject"));
  EXPECT_FALSE(game.IsShown("Passengers/Seat2/Eject")) << "an empty seat has nobody to put out";
  game.Shot("passenger");

  game.Tap("DoorLock");
  EXPECT_TRUE(car.isDoorClose);
  game.RunFor(0.5);
  Board(bob, carId);
  game.RunFor(0.5);
  EXPECT_EQ(bob.GetSession().avatar.carId, Server::kNone) << "the doors are locked";
  EXPECT_FALSE(game.IsShown("Passengers/Seat2/Eject"));

  game.Tap("Passengers/Seat1/Eject");
  EXPECT_EQ(game.Sent().Last(ServerAction::EjectEnemyFromCar).getInt(), 1);
  game.WaitUntil("Ann is out", [&] { return !game.IsShown("Passengers"); });
  EXPECT_EQ(ann.GetSession().avatar.carId, Server::kNone);
  EXPECT_FALSE(own._vehicleSeats[1]->Skin());
}

// A list longer than the car's seats: what fits is shown, the rest is read and skipped.
TEST(Passengers, SeatsBeyondTheCarAreSkipped) {
  Journey game;
  StartDriving(game);
  game.Sent().Clear();
  PacketWriteRequest list;
  list.addShort(9);
  for (int seat = 1; seat <= 9; ++seat) {
    list.addInt(100 + seat).addInt(0).addInt(-1).addString(fmt::format("Rider{}", seat)).addString("");
    list.addInt(-1).addInt(-1).addInt(-1);
  }
  game.Push(ServerEvent::getEnterCarEnemy, list);
  EXPECT_TRUE(game.Logged("A passenger list of 9 seats for a car of 3"));
  EXPECT_TRUE(game.Sees("Rider3"));
  EXPECT_FALSE(game.Sees("Rider4"));
  EXPECT_TRUE(game.GetPlayer().carPlayer->_vehicleSeats[3]->Skin());
  EXPECT_TRUE(game.GetPlayer().InCar()) << "the connection stands";
}

}  // namespace
}  // namespace Velmora
