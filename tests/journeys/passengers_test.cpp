// Another player rides along in the player's car, until the doors are locked and the passenger is put out.

#include "engine/audio/audio_source.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "server/modules/cars.h"
#include "server/modules/presence.h"
#include "support/driver.h"
#include "vehicles/car_player.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/enemy_car.h"
#include "vehicles/hud/ui_music_player.h"
#include "vehicles/own_car/car_access.h"
#include "vehicles/passengers/passengers_panel.h"
#include "vehicles/passengers/vehicle_seat.h"
#include "world/world.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

// The id is the server's own. CarOf is dereferenced at once, so the player must already have a
// car, which StartDriving sees to.
int OwnCarId(const Journey& game) { return game.GetServer().Get<Server::Cars>().CarOf(game.GetSession())->id; }

// The request names the car but no seat. Whether the passenger gets in is read afterwards from the
// session's avatar.carId.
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
  Board(ann, carId);
  // A refusal is shown by nothing happening, so there is no event to wait for and a fixed time
  // runs instead.
  game.RunFor(0.5);
  EXPECT_EQ(ann.GetSession().avatar.carId, Server::kNone) << "a new car's doors are locked, as its lock shows";
  // The same button locks and unlocks: this tap opens the doors, and the later one shuts them with
  // Ann inside.
  game.Tap("DoorLock");
  ASSERT_FALSE(car.isDoorClose);

  Board(ann, carId);
  game.WaitUntil("Ann's row", [&] { return game.IsShown("Passengers/Seat1/Eject"); });
  EXPECT_EQ(game.Text("Passengers/Seat1/Name"), "Ann");
  const CarPlayer& own = *game.GetPlayer().carPlayer;
  EXPECT_TRUE(own._vehicleSeats[1]->Skin()) << "Ann sits beside the driver";
  // The plates and the seats share the seat number as their index. The assertion stops the test
  // here, as the next line dereferences the plate.
  ASSERT_TRUE(own.playersPlacesTemp[1]);
  EXPECT_EQ(own.playersPlacesTemp[1]->userId, ann.Id()) << "with her plate";
  EXPECT_EQ(own._vehicleSeats[1]->Pose(), SeatPose::CarPassenger);
  EXPECT_TRUE(game.IsShown("Passengers/Seat1/Eject"));
  EXPECT_FALSE(game.IsShown("Passengers/Seat2/Eject")) << "an empty seat has nobody to put out";
  game.Shot("passenger");

  game.Tap("DoorLock");
  EXPECT_TRUE(car.isDoorClose);
  game.RunFor(0.5);
  // Locking does not put Ann out; it keeps Bob from joining her, so seat 2 stays empty.
  Board(bob, carId);
  game.RunFor(0.5);
  EXPECT_EQ(bob.GetSession().avatar.carId, Server::kNone) << "the doors are locked";
  EXPECT_FALSE(game.IsShown("Passengers/Seat2/Eject"));

  game.Tap("Passengers/Seat1/Eject");
  // The packet carries the seat's number, not the passenger's id.
  EXPECT_EQ(game.Sent().Last(ServerAction::EjectEnemyFromCar).getInt(), 1);
  // Ann was the last passenger, so the whole panel goes and not just her row.
  game.WaitUntil("Ann is out", [&] { return !game.IsShown("Passengers"); });
  EXPECT_EQ(ann.GetSession().avatar.carId, Server::kNone);
  EXPECT_FALSE(own._vehicleSeats[1]->Skin());
}

// The player rides in another's car: its music plays inside, locked doors keep the player out, and the ride ends when
// the driver puts the player out or the player gets out.
TEST(Passengers, RideInAnotherPlayersCarAndHearItsMusic) {
  Journey game;
  ScriptedPlayer ann = game.Join("Ann");
  const Vec3 parked = Server::Presence::kStartPosition + Vec3(4, 0, 6);
  ann.SpawnCar(0, parked, {0, 90, 0});
  ann.EnterOwnCar();
  // The callback runs every frame, but this limits Ann's reports to one per 0.1 s of the server's
  // clock. It is captured by reference, so the next due time lasts from frame to frame.
  double nextReport = 0;
  game.EveryFrame([&] {
    if (Server::GameServer::Now() < nextReport) return;
    nextReport = Server::GameServer::Now() + 0.1;
    ann.ReportCar(parked, {0, 90, 0});
  });
  // Looks the car up afresh on every call and gives null until its record is initialised. The test
  // therefore waits for a result once before it dereferences one.
  const auto annsCar = [&]() -> const Enemie* {
    for (const auto& [id, record] : game.GetPlayer().enemies->cars) {
      if (record.isInit && record.idPlayer == ann.Id()) return &record;
    }
    return nullptr;
  };
  game.WaitUntil("Ann's car", [&] { return annsCar(); });
  // True shuts the doors and false opens them, as the two waits on isCloseDoor show.
  ann.Send(ServerAction::OpenOrCloseCarDoors, PacketWriteRequest().addBool(true));
  game.WaitUntil("the locked doors", [&] { return annsCar()->isCloseDoor; });

  game.WalkTo(parked + Vec3(0, 0, -2.2f), 0.3f);
  game.WaitUntil("the door", [&] { return game.IsShown("GetIn"); });
  game.Shot("locked_car_door");
  game.Press(Key::F);
  game.RunFor(0.5);
  // The door's button is shown for a locked car too, but the press sends no request: the client
  // itself holds it back.
  EXPECT_EQ(game.Sent().Count(ServerAction::EnterEnemyCar), 0) << "locked";

  ann.Send(ServerAction::OpenOrCloseCarDoors, PacketWriteRequest().addBool(false));
  game.WaitUntil("the open doors", [&] { return !annsCar()->isCloseDoor; });
  // The music starts before the player boards, so the client has to take up a track that is
  // already playing when the ride begins.
  ann.Send(ServerAction::PlayCarMusic, PacketWriteRequest().addInt(2).addFloat(0));
  game.Press(Key::F);
  game.WaitUntil("the ride", [&] { return annsCar()->enemyCar->isMine; });
  // This is the source in the player's own music player, which must carry the track of Ann's car
  // for as long as the ride lasts.
  const AudioSource& inside = *game.GetPlayer().uI_Music_Player->audioSource2D;
  game.WaitUntil("the music", [&] { return inside.IsPlaying(); });
  EXPECT_EQ(inside.Clip(), UI_Music_Player::Track(2));
  game.RunFor(1);
  game.Shot("riding_along");
  EXPECT_FALSE(game.IsShown("GesturesButton")) << "a passenger has no gestures";

  // The player sits in seat 1, the first one beside Ann, so that is the seat she clears.
  ann.Send(ServerAction::EjectEnemyFromCar, PacketWriteRequest().addInt(1));
  // The walking character is switched on again when the ride is over, which makes it the sign of
  // being out.
  game.WaitUntil("the ride to end", [&] { return game.GetPlayer().ThirdPerson_GO->IsActive(); });
  EXPECT_FALSE(inside.IsPlaying());
  game.RunFor(1.5);

  game.WaitUntil("the door again", [&] { return game.IsShown("GetIn"); });
  game.Press(Key::F);
  game.WaitUntil("the second ride", [&] { return annsCar()->enemyCar->isMine; });
  game.RunFor(1.5);
  game.Tap("GetOut");
  game.WaitUntil("the player is out", [&] { return game.GetPlayer().ThirdPerson_GO->IsActive(); });
  // The bool of EnterExitCar is false for getting out. This ride is ended by the player, the first
  // one by Ann.
  EXPECT_FALSE(game.Sent().Last(ServerAction::EnterExitCar).getBool());
  EXPECT_EQ(game.GetSession().avatar.carId, Server::kNone);
}

// A passenger far out at sea on another player's boat has no land to step onto and calls for help: after the countdown
// they stand at the nearest rescue point. The call ends with that ride, so a later ride lands beside the boat.
TEST(Passengers, CallForHelpFromAnotherPlayersBoat) {
  // Ann's account lists the same number among her boats, so the two must change together.
  constexpr int kBoat = 20;
  // The pier spot is 50 m along -x from the site, the mooring 4.5 m beside it along +z, and the
  // open-sea point 150 m further along -x.
  const Vec3 pier = WorldSites::Get().Find("pier").position + Vec3(-50, 0, 0);
  const Vec3 moored(pier.x, 148.5f, pier.z + 4.5f);
  const Vec3 offshore = moored + Vec3(-150, 0, 0);
  Journey game;
  game.JumpTo(pier);
  ScriptedPlayer ann = game.Join("Ann", R"({"boats": [20]})");
  ann.Send(ServerAction::SpawnBoat, PacketWriteRequest().addVec3(moored).addVec3({0, 270, 0}).addInt(kBoat));
  ann.EnterOwnCar();
  ann.Send(ServerAction::OpenOrCloseCarDoors, PacketWriteRequest().addBool(false));  // a new boat's are locked
  // The frame callback reads this variable by reference, so assigning to it moves the boat with
  // the next report, and the player aboard along with it.
  Vec3 boatAt = moored;
  double nextReport = 0;
  game.EveryFrame([&] {
    if (Server::GameServer::Now() < nextReport) return;
    nextReport = Server::GameServer::Now() + 0.1;
    ann.ReportCar(boatAt, {0, 270, 0});
  });
  const auto annsBoat = [&]() -> const Enemie* {
    for (const auto& [id, record] : game.GetPlayer().enemies->cars) {
      // Asks for enemyCar as well, because the wait for the boat reads isBoat through it.
      if (record.isInit && record.enemyCar && record.idPlayer == ann.Id()) return &record;
    }
    return nullptr;
  };
  const CarAccess& access = *game.GetPlayer().carAccess;
  // Used for both rides, and it needs the boat at its mooring: the player walks to 2.5 m from it
  // on the pier side, which is pier.z + 2.
  const auto board = [&] {
    game.WalkTo(moored + Vec3(0, 0, -2.5f), 0.3f);
    game.WaitUntil("the boat's door", [&] { return game.IsShown("GetIn"); });
    game.Press(Key::F);
    game.WaitUntil("the ride", [&] { return access.enterCarId >= 0; });
  };
  game.WaitUntil("Ann's boat", [&] { return annsBoat() && annsBoat()->enemyCar->isBoat; });
  board();
  game.WaitUntil("the call for help", [&] { return game.IsShown("SOSBoat"); });

  boatAt = offshore;
  // The player's own position must follow the boat before the absence of land can be checked.
  game.WaitUntil("open sea", [&] { return Distance(game.Position(), offshore) < 1; });
  game.RunFor(1.5);
  EXPECT_FALSE(game.IsShown("GetOut")) << "no land near";
  // Drops the earlier packets, so the count during the countdown and the last exit packet both
  // belong to this rescue.
  game.Sent().Clear();
  game.Tap("SOSBoat");
  EXPECT_TRUE(access.isSOS_EnemyCar);
  game.RunFor(1);
  game.Shot("passenger_sos");
  EXPECT_EQ(game.Sent().Count(ServerAction::EnterExitCar), 0) << "the countdown runs";
  game.WaitUntil(
      "the rescue", [&] { return access.enterCarId == CarAccess::kNoCar; }, 10);
  PacketReadRequest exit = game.Sent().Last(ServerAction::EnterExitCar);
  // This read also moves the packet on to the position, so it has to come before getVec3.
  EXPECT_FALSE(exit.getBool());
  const std::vector<Vec3>& rescuePoints = game.GetPlayer().world->positionsTeleport;
  const Vec3 rescue = exit.getVec3();
  // An empty list would make min_element return the end, which must not be dereferenced.
  ASSERT_FALSE(rescuePoints.empty());
  // The nearest point is measured from the boat at sea, not from the pier. The equality is exact,
  // as the position sent is one of the list's own.
  EXPECT_EQ(rescue, *std::ranges::min_element(rescuePoints, {}, [&](Vec3 at) { return Distance(at, offshore); }));
  EXPECT_LT(Distance(game.Position(), rescue), 1) << "put down at the rescue point";
  EXPECT_FALSE(access.isSOS_EnemyCar) << "the call ends with the ride";
  EXPECT_FALSE(game.IsShown("SOSBoat"));
  game.RunFor(1);
  game.Shot("passenger_rescued");

  // The boat goes back to its mooring and the player to the pier, since the rescue has put them
  // somewhere else.
  boatAt = moored;
  game.JumpTo(pier);
  board();
  game.RunFor(1.5);
  game.WaitUntil("land near", [&] { return game.IsShown("GetOut"); });
  game.Tap("GetOut");
  game.WaitUntil("ashore", [&] { return access.enterCarId == CarAccess::kNoCar; });
  exit = game.Sent().Last(ServerAction::EnterExitCar);
  EXPECT_FALSE(exit.getBool());
  // The boat is back at the pier, so a call left over from the first ride would show here as an
  // exit at a rescue point.
  EXPECT_LT(Distance(exit.getVec3(), moored), 15) << "beside the boat, not at a rescue point";
  game.RunFor(1);
  EXPECT_LT(Distance(game.Position(), moored), 15);
  // 148.5 is the height at which the boat was moored, so the player must stand higher than that.
  EXPECT_GT(game.Position().y, 148.5f) << "on the pier, not in the sea";
}

// A list longer than the car's seats: what fits is shown, the rest is read and skipped.
TEST(Passengers, SeatsBeyondTheCarAreSkipped) {
  Journey game;
  StartDriving(game);
  game.Sent().Clear();
  PacketWriteRequest list;
  // The count comes first, and nine entries of eight fields follow. The fields of a skipped
  // passenger still have to be read, or the next entry would start in the wrong place.
  list.addShort(9);
  for (int seat = 1; seat <= 9; ++seat) {
    list.addInt(100 + seat).addInt(0).addInt(-1).addString(fmt::format("Rider{}", seat)).addString("");
    list.addInt(-1).addInt(-1).addInt(-1);
  }
  game.Push(ServerEvent::getEnterCarEnemy, list);
  EXPECT_TRUE(game.Logged("A passenger list of 9 seats for a car of 3"));
  // The car has three passenger seats, so Rider3 is the last that fits and Rider4 the first that
  // is skipped.
  EXPECT_TRUE(game.Sees("Rider3"));
  EXPECT_FALSE(game.Sees("Rider4"));
  EXPECT_TRUE(game.GetPlayer().carPlayer->_vehicleSeats[3]->Skin());
  EXPECT_TRUE(game.GetPlayer().InCar()) << "the connection stands";
}

// One passenger leaves a seat and another takes it between two lists: the plate and the character are the newcomer's.
TEST(Passengers, ANewcomerInASeatGetsAPlateOfTheirOwn) {
  Journey game;
  StartDriving(game);
  // Pushes a list with one passenger straight to the client. Just the id, the skin and the name
  // vary between calls, so a change on the plate comes from one of these.
  const auto seatOne = [&](int userId, int skin, const char* name) {
    PacketWriteRequest list;
    list.addShort(1).addInt(userId).addInt(skin).addInt(-1).addString(name).addString("Owls").addString("OWL");
    game.Push(ServerEvent::getEnterCarEnemy, list.addInt(1).addInt(-1).addInt(-1));
  };
  seatOne(500, 1, "Ann");
  const CarPlayer& own = *game.GetPlayer().carPlayer;
  ASSERT_TRUE(own.playersPlacesTemp[1]);
  EXPECT_EQ(own._vehicleSeats[1]->SkinId(), 1);
  // No empty list comes between the two, so the client has to notice the change by the id alone:
  // 500 becomes 501 in the same seat.
  seatOne(501, 3, "Bob");
  EXPECT_EQ(own.playersPlacesTemp[1]->userId, 501);
  EXPECT_EQ(own.playersPlacesTemp[1]->skin, 3);
  EXPECT_EQ(own._vehicleSeats[1]->SkinId(), 3);
  EXPECT_EQ(game.Text("Passengers/Seat1/Name"), "Bob");
  // The id 501 is already seated, so the skin 4 in this list is passed over and the character
  // keeps 3.
  seatOne(501, 4, "Bob");
  EXPECT_EQ(own._vehicleSeats[1]->SkinId(), 3) << "the same passenger keeps the skin the plate has";
}

}  // namespace
}  // namespace Velmora
