// The tow errands, played against the stand-in server: the offer at a start, the tow truck, the stop at the broken-down
// car and at the yard, the pay, the cooldown, giving up, and another player who sees the car on the truck.

#include "engine/physics/rigid_body.h"
#include "jobs/catalogue/delivery_task_data.h"
#include "jobs/delivery_tasks/delivery_task.h"
#include "jobs/delivery_tasks/delivery_task_controller.h"
#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "other_players/enemies.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/feature_codes.h"
#include "server/modules/cars.h"
#include "support/journey.h"
#include "vehicles/cargo/transport_cargos.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/enemy_car.h"
#include "world/scenery/day_night_cycle.h"

namespace Velmora {
namespace {

// Plays one errand through the HUD and the truck's own motion, and checks it in three places: the
// client's controller and widgets, the requests it sends, and what a second scripted player
// receives and looks like. OpenOffer leaves the offer's screen open; the test then taps Start, and
// from there StopAt and Cruise move the truck that the start has put the player in. Reward, truck
// id and cooldown are read from the built-in task data, so the checks follow that data when it is
// tuned.
constexpr int kTask = 1;
const DeliveryTaskData& Data() { return DeliveryTaskData::BuiltIn(); }
// The lookup is dereferenced unchecked, so kTask has to name a task that exists in the built-in
// data.
const DeliveryTaskEntry& Entry() { return *Data().Task(kTask); }

DeliveryTaskController& Tow(Journey& game) { return *game.GetPlayer().Find<DeliveryTaskController>(); }
// Looked up anew on each call, so the checks after a start or a finish read the task's present
// state.
DeliveryTask& Task(Journey& game) { return *Tow(game).GetTask(kTask); }

// Walks into the task's start area, and opens its offer with the HUD's button.
void OpenOffer(Journey& game, const std::string& shot) {
  game.GetPlayer()._dayNightCycle->SetMode(DayNightCycleMode::Day);
  // The answers are counted against the number of tasks in the data. Until they are in, a missing
  // start area would say nothing about the task itself.
  game.WaitUntil("the tasks' info",
                 [&] { return game.Received().Count(ServerEvent::GetDeliveryTaskEvent) >= std::ssize(Data().tasks); });
  const Vec3 start = Entry().startPoint.position;
  // Lands about 4.6 m from the start (3.5 to one side, 3 back), so the player comes into the area
  // on foot once it has been made.
  game.JumpTo(start + Vec3(-3.5f, 0, -3));
  game.WaitUntil("the start area", [&] { return static_cast<bool>(Task(game)._startArea); });
  game.WalkTo(start, 0.6f);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Open"); });
  // Only the beginning is compared, so the button may carry more text after these words.
  EXPECT_TRUE(game.Text("Hud/Open").starts_with(Translate("Delivery/Open"))) << "the tow area's own words";
  game.Shot(shot);
  game.Tap("Hud/Open");
  game.WaitUntil("the screen", [&] { return game.IsShown("DeliveryTask"); });
}

// Holds the truck at that speed in km/h, straight ahead, until it is let go.
struct Cruise {
  explicit Cruise(Journey& game) {
    // The callback keeps this object's address and reads kmh in every frame, so a Cruise must stay
    // alive and in place while the game runs frames.
    game.EveryFrame([this, &game] {
      Player& player = game.GetPlayer();
      // Dividing by 3.6 turns km/h into m/s: 14 becomes about 3.9 and 5 about 1.4. The speed is
      // written again each frame, so friction cannot wear it down; an empty kmh leaves the truck
      // to the physics.
      if (kmh && player.rigid) player.rigid->SetVelocity(player.car->Forward() * (*kmh / 3.6f));
    });
  }
  std::optional<float> kmh;
};

// Puts the truck down in a marker at a standstill.
void StopAt(Journey& game, Vec3 world) {
  Player& player = game.GetPlayer();
  game.JumpTo(world);
  // The jump alone need not stop the truck, so its speed is cleared as well; the half second after
  // it gives the marker time to notice the truck.
  player.rigid->SetVelocity({});
  game.RunFor(0.5);
}

// Gives -1 without a truck or without its cargo part. A loaded car shows as its id plus one, so
// car 3 would be read here as 4.
int CargoOnTruck(Journey& game) {
  const Korvel_VehicleController* truck = game.GetPlayer().car_Korvel.Get();
  return truck && truck->TransportCargo ? truck->TransportCargo->CurrentCargoTypeIndex() : -1;
}

TEST(TowErrands, ACarIsTowedToTheYardPaidOnceAndSeenOnTheTruckByAnotherPlayer) {
  Journey game({.account = R"({"money": 1000})"});
  Player& player = game.GetPlayer();
  DeliveryTaskController& tow = Tow(game);
  for (const Ref<DeliveryTask>& task : tow._tasks) {
    ASSERT_TRUE(task->_icon);
    EXPECT_TRUE(task->_icon->GetObject().IsActive()) << "the map shows each task that may be started";
  }
  // Joins before anything is loaded, so that her received packets cover the reports in which the
  // load first appears.
  ScriptedPlayer greta = game.Join("Greta");
  OpenOffer(game, "tow_start_area");
  EXPECT_EQ(game.Text("DeliveryTask/Money"), std::to_string(Entry().reward));
  game.Shot("tow_offer");
  game.Tap("DeliveryTask/Start");

  // Checked without a wait: by the time the tap returns, the player must already sit in the truck.
  ASSERT_TRUE(player.InCar());
  EXPECT_EQ(player.car_id, Data()._workCarId);
  EXPECT_TRUE(tow.Launched());
  EXPECT_FALSE(Task(game)._icon->GetObject().IsActive());
  EXPECT_FALSE(Task(game)._startArea);
  // The reads below must keep the order of the packet's fields: request, task, truck, position.
  PacketReadRequest start = game.Sent().Last(ServerAction::DeliveryTask);
  EXPECT_EQ(start.getByte(), static_cast<uint8_t>(DeliveryTaskRequest::StartTask));
  EXPECT_EQ(start.getInt(), kTask);
  EXPECT_EQ(start.getInt(), Data()._workCarId);
  EXPECT_LT(Distance(start.getVec3(), Entry().startPoint.position), 0.01f) << "where the world has the start";
  EXPECT_TRUE(game.Sees(Translate(Data()._targetTaskDescription)));
  EXPECT_EQ(game.Text("WorkOneTimeWidget/Money"), std::to_string(Entry().reward));
  TargetTruckPoint& pickUp = *tow._targetTruckPoint;
  ASSERT_TRUE(pickUp._currentCar) << "a car waits at the pick-up";
  // Kept now, because the waiting car is gone from the point once it is loaded, while later checks
  // still compare the cargo index with this id plus one.
  const int towed = pickUp.CurrentTargetCarId;
  EXPECT_TRUE(player.playerUI->map->YellowWaypointIcon->GetObject().IsActive());
  game.RunFor(1);
  game.Shot("tow_truck");

  // Spawning a car now changes nothing: the truck stays.
  game.Push(ServerEvent::getSpawnCar,
            PacketWriteRequest().addInt(1).addInt(0).addVec3(Entry().startPoint.position).addVec3({}));
  EXPECT_EQ(player.car_id, Data()._workCarId);

  // At the car: too fast starts nothing; slow starts the bar; speeding up stops it; a stop loads the car.
  ProgressBar& bar = *player.playerUI->progressBar;
  // Converted to world space because JumpTo takes world positions, while the marker's transform is
  // in the scene's own space.
  const Vec3 marker = player.ToWorld(Task(game)._currentTargetPoint->MarkerPoint->Position());
  const Object& waiting = Task(game)._currentTargetPoint->GetObject();
  player.car->SetRotation(waiting.Rotation());                                // behind the car, facing the way it faces
  StopAt(game, marker - waiting.Forward() * 24.0f - waiting.Right() * 3.5f);  // down the road, in the other lane
  game.Shot("tow_approach");
  Cruise cruise(game);
  cruise.kmh = 14;
  game.JumpTo(marker);
  game.RunFor(1);
  EXPECT_FALSE(bar.isProgressBar);
  cruise.kmh = 5;
  game.WaitUntil(
      "the bar", [&] { return bar.isProgressBar; }, 3);
  game.Shot("tow_pick_up");
  // Two seconds do not fill the bar, so the speeding up that follows interrupts a load under way
  // and does not come after a finished one.
  game.RunFor(2);
  cruise.kmh = 14;
  game.RunFor(0.3);
  EXPECT_FALSE(bar.isProgressBar);
  EXPECT_NE(CargoOnTruck(game), towed + 1);
  // Let go before the stop; otherwise the callback would set the truck moving again in the next
  // frame.
  cruise.kmh.reset();
  StopAt(game, marker);
  game.WaitUntil(
      "the bar again", [&] { return bar.isProgressBar; }, 3);
  // Out of the marker, at a standstill, the bar runs on and loads the car.
  StopAt(game, marker + waiting.Forward() * 15.0f - waiting.Right() * 3.5f);
  EXPECT_FALSE(tow._targetTruckPoint->_marker->Entered());
  game.WaitUntil(
      "the car on the truck", [&] { return CargoOnTruck(game) == towed + 1; }, 8);
  EXPECT_FALSE(pickUp._currentCar);
  EXPECT_TRUE(player.playerUI->map->GreenWaypointIcon->GetObject().IsActive());
  EXPECT_TRUE(game.Sees(Translate(Data()._finishTaskDescription)));
  game.RunFor(0.5);
  game.Shot("tow_loaded");

  // The other player hears of the truck with its load.
  game.WaitUntil("the load in the reports", [&] {
    for (PacketReadRequest sample : greta.Received().All(ServerEvent::getCars)) {
      // The first four reads only move on to the load. The flag is tested first, so the two bytes
      // after it are read only from a report that says it carries something.
      sample.getInt();
      sample.getDouble();
      sample.getVec3();
      sample.getVec3();
      if (sample.getBool() && sample.getByte() == 1 && sample.getByte() == towed + 1) return true;
    }
    return false;
  });

  // At the yard.
  const int money = player.money;
  StopAt(game, Entry().finishPoint.position);
  game.WaitUntil(
      "the pay", [&] { return player.money == money + Entry().reward; }, 10);
  EXPECT_FALSE(player.InCar());
  EXPECT_FALSE(player.IsCar()) << "the truck goes";
  EXPECT_FALSE(tow.Launched());
  EXPECT_FALSE(game.IsShown("WorkOneTimeWidget"));
  const auto requests = game.Sent().All(ServerAction::DeliveryTask);
  ASSERT_GE(requests.size(), 2u);
  // The size check above keeps the index in range. With three requests, number 1 is the completion
  // and number 2 the query for fresh info that follows it.
  PacketReadRequest complete = requests[requests.size() - 2], info = requests.back();
  EXPECT_EQ(complete.getByte(), static_cast<uint8_t>(DeliveryTaskRequest::CompleteTask));
  EXPECT_EQ(complete.getInt(), kTask);
  EXPECT_EQ(info.getByte(), static_cast<uint8_t>(DeliveryTaskRequest::GetInfo));
  EXPECT_EQ(info.getInt(), kTask);
  // The five seconds of slack allow for the time that passes between the pay and this look at the
  // timer.
  game.WaitUntil("the cooldown", [&] { return Task(game).Timer > Data().cooldownSeconds - 5; });
  EXPECT_FALSE(Task(game)._icon->GetObject().IsActive());
  // Runs half a second past the interval of the position check, so that a missing start area is a
  // refusal and not a check still to come.
  game.RunFor(Data()._timeOffsetCheckPlayerPosition + 0.5);
  EXPECT_FALSE(Task(game)._startArea) << "no offer while it cools down";
  game.Shot("tow_done");

  // Another player's tow truck, as its driver's reports show it.
  const Vec3 parked = player.ToWorld(player.transform_PlayerController->Position()) + Vec3(0, 0, 14);
  game.GetServer().Get<Server::Cars>().Spawn(greta.GetSession(), Data()._workCarId, {}, parked, {});
  greta.EnterOwnCar();
  game.EveryFrame([&] { greta.ReportLoadedCar(parked, {}, true, towed + 1); });
  EnemyCar* seen = nullptr;
  game.WaitUntil("the other tow truck", [&] {
    for (const auto& [id, record] : player.enemies->cars) {
      // The pointer is set once the record has a load object; the lines below then ask that it be
      // a tow platform, with the right index and with the car on it actually made.
      if (record.isInitPosition && record.enemyCar && record.enemyCar->loadObject) seen = &*record.enemyCar;
    }
    const auto* platform = seen ? seen->loadObject->Get<TowTruckCargo>() : nullptr;
    return platform && platform->CurrentCargoTypeIndex() == towed + 1 && platform->_currentCar;
  });
  game.RunFor(1);
  game.Shot("tow_other_player");
}

TEST(TowErrands, GivingUpTakesTheTruckAwayAndSendsNothing) {
  Journey game({.language = LanguageType::Russian, .size = {960, 720}});
  Player& player = game.GetPlayer();
  DeliveryTaskController& tow = Tow(game);
  OpenOffer(game, "tow_start_area_ru");
  game.Shot("tow_offer_ru");
  game.Tap("DeliveryTask/Start");
  ASSERT_TRUE(tow.Launched());
  game.RunFor(1);
  game.Shot("tow_widget_ru");
  // The start has already sent requests, so silence on giving up is shown by an unchanged count
  // rather than by zero.
  const int sent = game.Sent().Count(ServerAction::DeliveryTask);
  game.Tap("WorkOneTimeWidget/Cancel");
  EXPECT_FALSE(tow.Launched());
  EXPECT_FALSE(player.IsCar());
  EXPECT_FALSE(tow._targetTruckPoint->_currentCar);
  EXPECT_FALSE(player.playerUI->map->YellowWaypointIcon->GetObject().IsActive());
  EXPECT_EQ(game.Sent().Count(ServerAction::DeliveryTask), sent);
  EXPECT_TRUE(Task(game)._icon->GetObject().IsActive());
  game.WaitUntil("the offer again", [&] { return static_cast<bool>(Task(game)._startArea); });
}

}  // namespace
}  // namespace Velmora
