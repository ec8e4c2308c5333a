// The car deliveries: a truck run out and back with its pay and the reward window, a trailer, a fuel round, the
// port's containers, the forklift between its stacks, the loader with soil, leaving midway, and another player who
// sees what a work vehicle carries.

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "jobs/car_delivery.h"
#include "jobs/cargo_group.h"
#include "jobs/pool_slots.h"
#include "jobs/work.h"
#include "navigation/player_gps.h"
#include "navigation/strelka.h"
#include "other_players/enemies.h"
#include "player/hud/money_booster.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "player/pool.h"
#include "protocol/network.h"
#include "server/modules/cars.h"
#include "support/driver.h"
#include "support/journey.h"
#include "vehicles/cargo/transport_cargos.h"
#include "vehicles/driving/korvel_truck_trailer.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/korvel_wheel_collider.h"
#include "vehicles/enemy_car.h"
#include "world/scenery/day_night_cycle.h"

namespace Velmora {
namespace {

// Site ids, good both for the live site through Work::Find and for its entry in the catalogue.
constexpr int kTownDepot = 10, kHarbourFreight = 11, kFuelDepot = 12, kPortTerminal = 13, kSiteLoader = 16,
              kHarbourWarehouse = 17;

// Throws on an unknown id, so a missing site ends the test with its number instead of a null
// dereference.
Work& Site(int id) {
  Work* site = Work::Find(id);
  if (!site) throw std::runtime_error("no site " + std::to_string(id));
  return *site;
}

// The construction site's loader is its second task, after the builders'.
constexpr int kLoaderTask = 1;
int TaskIndexOf(int id) { return id == kSiteLoader ? kLoaderTask : 0; }

// The index goes through at(), so a site with fewer tasks than expected throws instead of reading
// past the list.
const WorkTask& TaskOf(int id) { return WorkCatalogue::BuiltIn().Site(id)->tasks.at(TaskIndexOf(id)); }

// The marker's transform is in the scene's local space. ToWorld turns it into the world
// coordinates that JumpTo and DriveAlong take. An empty marker throws, so call this only once the
// leg that shows it has begun.
Vec3 MarkerAt(Journey& game, const std::optional<InstanceObjectWork>& marker) {
  if (!marker) throw std::runtime_error("the marker is not shown");
  return game.GetPlayer().ToWorld(marker->obj.trans->Position());
}

// Takes the site's task in its window (the construction site's loader in the construction window), and waits for
// the work car that the server hands over.
Korvel_VehicleController& TakeJob(Journey& game, int id) {
  Player& player = game.GetPlayer();
  player._dayNightCycle->SetMode(DayNightCycleMode::Day);
  game.JumpTo(WorkCatalogue::BuiltIn().Site(id)->position);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  const std::string row = id == kSiteLoader ? "Construction/Loader/Choose" : "WorkWindow/Task0";
  game.WaitUntil("the task rows", [&] { return game.IsShown(row); });
  if (id != kSiteLoader) game.Shot("delivery_window");
  game.Tap(row);
  // The id is compared too, so that some other car of the player's does not pass for the work car.
  // The wait also has to come before car_Korvel is dereferenced below.
  game.WaitUntil("the work car", [&] { return player.isWork && player.IsCar() && player.car_id == TaskOf(id).carId; });
  game.RunFor(1);
  return *player.car_Korvel;
}

// Walks to the work car and gets in, which starts the first leg.
void Board(Journey& game) {
  Player& player = game.GetPlayer();
  const Object& car = *player.car;
  // Tries both sides close to the car, then both a metre further out, and stops where the button
  // to get in appears. If none of the four offers it, GetIn is left to try from the last place.
  for (const float side : {-1.6f, 1.6f, -2.6f, 2.6f}) {
    game.JumpTo(player.ToWorld(car.Position() + car.Right() * side));
    game.RunFor(0.5);
    if (game.IsShown("GetIn")) break;
  }
  GetIn(game);
  game.WaitUntil("the first leg", [&] { return player.currentWork->Status == WorkStatus::Checkpoint; });
}

// The guide arrow over the vehicle, cab and load is in sight, and clear of the work widget at the top.
void ExpectArrowInSight(Journey& game, const std::string& vehicle) {
  // The flag only says that the arrow is wanted; the two frames after it let the arrow be placed
  // before it is measured.
  game.WaitUntil(
      "the guide arrow", [] { return Strelka::isEnabled; }, 4);
  game.RunFrames(2);
  const Object* arrow = nullptr;
  // The arrow is a root object of its own, not a child of the vehicle, so it is looked up by name
  // among the roots of all scenes.
  for (const Object* root : Scenes::AllRoots()) arrow = root->Name() == "GuideArrow" ? root : arrow;
  ASSERT_TRUE(arrow && arrow->IsShown()) << vehicle;
  const Bounds bounds = arrow->Require<Renderer>().WorldBounds();
  const Camera& camera = *game.GetPlayer().cameraActive_Camera();
  // The box starts inside out, so the first corner projected sets both its min and its max.
  ui::Box box{Vec2(1e9f), Vec2(-1e9f)};
  // The three bits of the number choose max or min on x, y and z: corner 5, binary 101, takes max
  // x, min y and max z. All eight are needed, as any of them may be the outermost on the screen.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 pixel =
        camera.WorldToScreen({corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                              corner & 4 ? bounds.max.z : bounds.min.z});
    // Depth is checked before the pixel is used, since a point behind the camera still projects to
    // some place on the screen. A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_GT(pixel.z, 0) << vehicle << ": the arrow is behind the camera";
    box = {glm::min(box.min, Vec2(pixel)), glm::max(box.max, Vec2(pixel))};
  }
  const Vec2 screen = camera.PixelSize();
  EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= screen.x && box.max.y <= screen.y) << vehicle;
  EXPECT_FALSE(box.Overlaps(game.Find("WorkWidget").ScreenBox())) << vehicle << ": the widget covers the arrow";
  // It stands over the vehicle, whose cab would hide it.
  const Bounds hull = [&] {
    // The hull is joined from the renderers of the car and its children, leaving out the shadow,
    // which is no part of the body.
    Bounds all;
    for (const Renderer* part : game.GetPlayer().car->GetAllInChildren<Renderer>()) {
      if (part->GetObject().Name() != "Shadow") all.Add(part->WorldBounds());
    }
    return all;
  }();
  EXPECT_GT(bounds.Center().y, hull.max.y) << vehicle << ": the arrow is inside the vehicle";
}

// Puts the vehicle down in the marker at a standstill, and waits until the bar that it starts has ended.
void ArriveAt(Journey& game, Vec3 marker) {
  Player& player = game.GetPlayer();
  game.JumpTo(marker);
  // The marker ignores a vehicle that is moving too fast, so any speed kept through the jump is
  // taken away.
  player.rigid->SetVelocity({});
  // The arrival has to be awaited first. Before it no bar is running, and the wait for the bar's
  // end would pass at once.
  game.WaitUntil(
      "the arrival", [&] { return player.isOkDelivery; }, 5);
  game.WaitUntil(
      "the bar's end", [&] { return !player.playerUI->progressBar->isProgressBar; }, 15);
}

// One full round: the site goes from Working to Checkpoint on boarding, to Comeback once unloaded,
// and to Checkpoint again with the next load.
TEST(Deliveries, ATruckTakesItsCratesOutComesBackEmptyAndIsPaid) {
  Journey game({.account = R"({"money": 1000})"});
  Player& player = game.GetPlayer();
  Korvel_VehicleController& truck = TakeJob(game, kTownDepot);
  Work& site = Site(kTownDepot);
  EXPECT_EQ(site.Status, WorkStatus::Working);
  ASSERT_TRUE(truck.loadObject && truck.TransportCargo);
  EXPECT_TRUE(truck.loadObject->IsShown()) << "it is loaded at the depot";
  // The laden mass, kept to compare with: half of it is expected after unloading and the whole
  // again after the next load.
  const float mass = truck.rigid->Mass();

  EXPECT_FALSE(player.playerUI->moneyBooster->boosterTimerWindow_panel->IsActive()) << "a car task has no booster";
  Board(game);
  game.WaitUntil("the route to the drop", [&] { return player.gps->isGPS && !player.gps->gps_line->points.empty(); });
  ExpectArrowInSight(game, "the truck");
  // A driver who sets off the other way is found a new route from where the truck is.
  const auto fromRoute = [&](Vec3 at) {
    // Measures to the nearest node of the route, not to the line between nodes, and leaves height
    // out. An empty route gives the largest float, so it never counts as near.
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3& node : player.gps->pathPoints) nearest = std::min(nearest, Length(Horizontal(node - at)));
    return nearest;
  };
  const Vec3 depot = Site(kTownDepot).GetObject().Position();
  Vec3 astray = player.ToWorld(depot);
  // Of four places 200 m from the depot, the one farthest from the present route is kept.
  for (const Vec3& offset : {Vec3(200, 0, 0), Vec3(-200, 0, 0), Vec3(0, 0, 200), Vec3(0, 0, -200)}) {
    if (fromRoute(player.ToWorld(depot) + offset) > fromRoute(astray)) astray = player.ToWorld(depot) + offset;
  }
  // The old route passes more than 60 m away, while the wait below asks for a node within 40 m.
  // Only a newly found route can meet it.
  ASSERT_GT(fromRoute(astray), 60) << "a place off the route";
  game.JumpTo(astray);
  game.WaitUntil(
      "a route from there", [&] { return player.gps->isGPS && fromRoute(astray) < 40; }, 8);
  game.Shot("delivery_truck");
  EXPECT_FALSE(site.instance_waypoint_Yellow_Work_player) << "the way to the car is done";
  EXPECT_EQ(game.Sent().Count(ServerAction::EnterWorkCar), 1);
  const int point = player.currentWorkPos;
  // The server's choice of drop is an index into the task's delivery positions, so a negative one
  // would name no place.
  ASSERT_GE(point, 0);
  const Vec3 drop = MarkerAt(game, site.instance_waypoint_Green_Work_player);
  EXPECT_LT(Distance(drop, TaskOf(kTownDepot).positions_Warehouse_Delivery[point].position), 0.01f);

  // Too fast in the marker does nothing.
  game.JumpTo(drop + Vec3(0, 0, 12));
  truck.rigid->SetVelocity(kForward * -6.0f);
  game.RunFor(0.5);
  EXPECT_FALSE(player.isOkDelivery);
  truck.rigid->SetVelocity({});

  // Cleared so that the count below covers this arrival alone.
  game.Sent().Clear();
  ArriveAt(game, drop);
  game.WaitUntil("the way back", [&] { return site.Status == WorkStatus::Comeback; });
  EXPECT_EQ(game.Sent().Count(ServerAction::ChangeWorkStatusCheckpoint), 1);
  EXPECT_FALSE(truck.loadObject->IsShown()) << "the crates are off";
  EXPECT_FLOAT_EQ(truck.rigid->Mass(), mass / 2);
  EXPECT_TRUE(truck.canControl);
  game.Shot("delivery_unloaded");

  // The green marker stands at the drop and the yellow one at the place to return to.
  ArriveAt(game, MarkerAt(game, site.instance_waypoint_Yellow_Work_player));
  game.WaitUntil("the next load", [&] { return player.workCount == 1; });
  EXPECT_EQ(game.Sent().Last(ServerAction::ChangeWorkStatusComeback).getInt(), 0);
  EXPECT_TRUE(truck.loadObject->IsShown());
  EXPECT_FLOAT_EQ(truck.rigid->Mass(), mass);
  EXPECT_EQ(site.Status, WorkStatus::Checkpoint);
  EXPECT_GT(player.workMoney, 0);
  game.WaitUntil("the reward", [&] { return game.IsShown("WorkReward"); });
  // Read before the advertisement is watched, as the doubling is recognised by workMoney rising
  // above it.
  const int earned = player.workMoney;
  EXPECT_EQ(game.Text("WorkReward/Earning"), "+" + std::to_string(TaskOf(kTownDepot).rewardMax));
  game.Shot("delivery_reward");

  game.Tap("WorkReward/WatchAd");
  EXPECT_FALSE(game.IsShown("WorkReward"));
  game.WaitUntil("the doubled pay", [&] { return player.workMoney > earned; });
  // The advertisement adds the reward once more. Had the round earned 300 with a rewardMax of 300,
  // workMoney would now be 600.
  EXPECT_EQ(player.workMoney, earned + TaskOf(kTownDepot).rewardMax);

  // Leaving midway, with the truck on its way to the next drop.
  game.RunFor(2.1);
  game.Sent().Clear();
  game.Tap("WorkWidget/EndWork");
  game.WaitUntil("the end", [&] { return !player.isWork; });
  // The pay gathered in workMoney reaches the account when the job ends, on top of the 1000 it
  // began with. The load under way adds nothing.
  EXPECT_EQ(player.money, 1000 + earned + TaskOf(kTownDepot).rewardMax);
  EXPECT_EQ(game.Sent().Count(ServerAction::EndWorkSecond), 1);
  EXPECT_FALSE(site.instance_waypoint_Green_Work_player);
  // Time for a reward window to open, were one to follow the end of the job.
  game.RunFor(0.5);
  EXPECT_FALSE(game.IsShown("WorkReward"));
}

// Here the load is the trailer's: its own body changes between 5000 laden and 2000 empty, while
// the truck of the test above changes its own mass.
TEST(Deliveries, ALorryUnloadsItsTrailerAndLoadsItAgain) {
  Journey game;
  Player& player = game.GetPlayer();
  Korvel_VehicleController& lorry = TakeJob(game, kHarbourFreight);
  ASSERT_TRUE(lorry.isAttachedTrailer);
  Board(game);
  ExpectArrowInSight(game, "the lorry");
  ArriveAt(game, MarkerAt(game, Site(kHarbourFreight).instance_waypoint_Green_Work_player));
  game.WaitUntil("the way back", [&] { return Site(kHarbourFreight).Status == WorkStatus::Comeback; });
  EXPECT_FLOAT_EQ(lorry.attachedTrailer->rigid->Mass(), 2000);
  ArriveAt(game, MarkerAt(game, Site(kHarbourFreight).instance_waypoint_Yellow_Work_player));
  game.WaitUntil("the next load", [&] { return player.workCount == 1; });
  EXPECT_FLOAT_EQ(lorry.attachedTrailer->rigid->Mass(), 5000);
  game.Shot("delivery_trailer");
}

TEST(Deliveries, AFuelRoundVisitsEachPumpOfItsLineAndReportsOnlyTheLast) {
  Journey game;
  TakeJob(game, kFuelDepot);
  Work& depot = Site(kFuelDepot);
  Board(game);
  // A copy, because the site gets a new line for the next round while this one is still being
  // compared.
  const auto line = depot.work_linePositions_list;
  ASSERT_GE(line.size(), 2u);
  ExpectArrowInSight(game, "the tanker");
  game.Sent().Clear();
  for (size_t stop = 0; stop < line.size(); ++stop) {
    // The index must already have moved on when ArriveAt returns, as the marker read next belongs
    // to the new stop.
    EXPECT_EQ(depot.work_linePositions_index, static_cast<int>(stop));
    const Vec3 pump = MarkerAt(game, depot.instance_waypoint_Green_Work_player);
    // The line holds indices into the delivery positions, not positions: a line of 4, 2 leads to
    // position 4 and then to position 2.
    EXPECT_LT(Distance(pump, TaskOf(kFuelDepot).positions_Warehouse_Delivery[line[stop]].position), 0.01f);
    EXPECT_EQ(depot.instance_waypoint_Green_Work_player->obj.id, 18) << "a pump marks the stop";
    ArriveAt(game, pump);
    if (stop == 0) game.Shot("delivery_fuel");
  }
  // The way back begins only after the last stop of the line, so by now each stop has had its
  // chance to report.
  game.WaitUntil("the way back", [&] { return depot.Status == WorkStatus::Comeback; });
  EXPECT_EQ(game.Sent().Count(ServerAction::ChangeWorkStatusCheckpoint), 1) << "the stops before the last say nothing";

  // Back at the depot, the next round comes with its own line.
  ArriveAt(game, MarkerAt(game, depot.instance_waypoint_Yellow_Work_player));
  game.WaitUntil("the next round", [&] { return game.GetPlayer().workCount == 1; });
  // A new line starts again from its first stop; an index left at the old line's end would point
  // past it or at the wrong pump.
  EXPECT_EQ(depot.work_linePositions_index, 0);
  EXPECT_FALSE(depot.work_linePositions_list.empty());
  EXPECT_EQ(depot.Status, WorkStatus::Checkpoint);
  EXPECT_TRUE(depot.instance_waypoint_Green_Work_player);
}

TEST(Deliveries, APortTruckWaitsTenSecondsAtEachContainer) {
  Journey game;
  Player& player = game.GetPlayer();
  TakeJob(game, kPortTerminal);
  Work& port = Site(kPortTerminal);
  Board(game);
  const size_t stops = port.work_linePositions_list.size();
  ASSERT_GE(stops, 2u);
  EXPECT_EQ(port.instance_waypoint_Green_Work_player->obj.id, 19) << "a container marks the first stop";
  const Vec3 dock = MarkerAt(game, port.instance_waypoint_Green_Work_player);
  // ArriveAt is not used here, since it returns only after the bar has ended, and the bar's length
  // has to be read while it runs.
  game.JumpTo(dock);
  game.WaitUntil(
      "the arrival", [&] { return player.isOkDelivery; }, 5);
  EXPECT_FLOAT_EQ(player.playerUI->progressBar->progressBarTime, CarDelivery::kPortUnloadBar);
  game.Shot("delivery_port");
  // The limit has to be longer than the unloading bar, because the index moves on only after it.
  game.WaitUntil(
      "the next container", [&] { return port.work_linePositions_index == 1; }, 15);
  EXPECT_TRUE(port.instance_waypoint_Green_Work_player) << "the next stop is marked";
}

// Stops alternate between the two stacks: even points pick a pallet up at the start, odd ones put
// it down in the warehouse. Three pallets would make six points, with pick-ups at 0, 2 and 4.
TEST(Deliveries, AForkliftCarriesEachPalletOfTheStackToTheWarehouseAndAnotherPlayerSeesIt) {
  Journey game;
  Player& player = game.GetPlayer();
  Korvel_VehicleController& forklift = TakeJob(game, kHarbourWarehouse);
  Work& warehouse = Site(kHarbourWarehouse);
  Board(game);
  ASSERT_TRUE(warehouse.CargoGroupOnStart && warehouse.CargoGroupWarehouse);
  CargoGroup& start = *warehouse.CargoGroupOnStart;
  CargoGroup& end = *warehouse.CargoGroupWarehouse;
  const int pallets = start.CargosCount();
  EXPECT_EQ(warehouse.work_linePositions_list.size(), static_cast<size_t>(2 * pallets)) << "one pass for each";
  // The pallet hangs on the fork, so the fork is the load's parent and its local height tells
  // whether it is raised.
  const Object& fork = *forklift.loadObject->Parent();

  game.Sent().Clear();
  for (int point = 0; point < 2 * pallets; ++point) {
    const Vec3 stop = MarkerAt(game, warehouse.instance_waypoint_Green_Work_player);
    const Object& expected = point % 2 == 0 ? start.GreenPoint() : end.GreenPoint();
    // The stack's point is in local space, so the marker's world position is brought back with
    // ToLocal before the two are compared.
    EXPECT_LT(Distance(player.ToLocal(stop), expected.Position()), 0.01f) << point;
    if (point == 0) {
      // The first leg is driven.
      DriveAlong(game, {stop});
    }
    // Needed after the drive as well: it sets the forklift exactly in the marker, at a standstill,
    // and waits for the bar.
    ArriveAt(game, stop);
    if (point % 2 == 0) {
      // Cargo type 0 is the empty fork; any other number is a pallet on it.
      EXPECT_NE(forklift.TransportCargo->CurrentCargoTypeIndex(), 0) << "a pallet on the fork";
      EXPECT_FLOAT_EQ(fork.LocalPosition().y, Fork::kUp);
      if (point == 0) game.Shot("delivery_forklift");
    } else {
      EXPECT_EQ(forklift.TransportCargo->CurrentCargoTypeIndex(), 0) << "put down at the warehouse";
      EXPECT_FLOAT_EQ(fork.LocalPosition().y, Fork::kDown);
    }
  }
  game.WaitUntil("the way back", [&] { return warehouse.Status == WorkStatus::Comeback; });
  EXPECT_EQ(game.Sent().Count(ServerAction::ChangeWorkStatusCheckpoint), 1);
  // Both stacks count as they go, so each index reaches the number of pallets once the last has
  // been moved.
  EXPECT_EQ(start.CurrentCargoIndex(), pallets);
  EXPECT_EQ(end.CurrentCargoIndex(), pallets);
  for (const Ref<Cargo>& pallet : end._cargos) EXPECT_TRUE(pallet->GetObject().IsShown());
  game.Shot("delivery_warehouse");

  // Another forklift at work, as the driver's reports show it.
  ScriptedPlayer other = game.Join("Greta");
  // Seven metres ahead of the player's own forklift, in world coordinates, as the server and the
  // reports take them.
  const Vec3 parked = player.ToWorld(player.car->Position() + player.car->Forward() * 7.0f);
  game.GetServer().Get<Server::Cars>().Spawn(other.GetSession(), TaskOf(kHarbourWarehouse).carId, {}, parked,
                                             {0, 90, 0});
  other.EnterOwnCar();
  // The report is repeated on each frame for as long as the game runs. The callback holds
  // references to the other player and the parking place, so both must outlive those frames.
  game.EveryFrame([&] { other.ReportLoadedCar(parked, {0, 90, 0}, true, static_cast<int>(ForkCargoType::Barrels2)); });
  EnemyCar* seen = nullptr;
  game.WaitUntil("the other forklift", [&] {
    // A record can exist before its position, its car or its load does, so each is checked before
    // the next is used. The search runs afresh on every poll, and seen keeps the last car that
    // fits.
    for (const auto& [id, record] : player.enemies->cars) {
      if (record.isInitPosition && record.enemyCar && record.enemyCar->loadObject) seen = &*record.enemyCar;
    }
    // The car alone is not enough: the wait goes on until the cargo type sent in the reports is
    // shown on its fork.
    return seen && seen->loadObject->Get<ForkCargo>()->CurrentForkCargo() == ForkCargoType::Barrels2;
  });
  game.Shot("delivery_forklift_other");
}

TEST(Deliveries, ALoaderTakesSoilFromTheHeapAndTipsIt) {
  Journey game;
  Korvel_VehicleController& loader = TakeJob(game, kSiteLoader);
  Work& site = Site(kSiteLoader);
  Board(game);
  ASSERT_TRUE(site.CargoGroupOnStart);
  // A skid-steer loader's wheels stay straight while it turns.
  game.Hold(Key::D, 0.6);
  // Makes sure that the loader really steers; otherwise straight wheels would prove nothing.
  ASSERT_GT(std::abs(loader.FrontLeftWheelCollider->wheelCollider->steerAngle), 5.0f) << "the loader steers";
  for (const auto& wheel : loader.allWheelColliders) {
    const float yaw = wheel->wheelModel->LocalEuler().y;
    // The remainder by 180 gives the turn from the nearest straight position, between -90 and 90:
    // a yaw of 359.7 becomes -0.3, and a wheel model mirrored by a half turn, at 180, becomes 0.
    const float fromStraight = std::abs(std::remainder(yaw, 180.0f));
    EXPECT_LT(fromStraight, 0.5f) << "a wheel turned by " << yaw;
  }
  const int portions = site.CargoGroupOnStart->CargosCount();
  // Each portion takes two stops: the bucket is filled at an even point and emptied at the odd one
  // after it.
  for (int point = 0; point < 2 * portions; ++point) {
    ArriveAt(game, MarkerAt(game, site.instance_waypoint_Green_Work_player));
    const auto soil = point % 2 == 0 ? BobcatCargoType::Soil : BobcatCargoType::None;
    EXPECT_EQ(loader.TransportCargo->CurrentCargoTypeIndex(), static_cast<int>(soil)) << point;
    if (point == 0) game.Shot("delivery_loader");
  }
  // The heap's index has counted each portion taken, so it ends at their number.
  EXPECT_EQ(site.CargoGroupOnStart->CurrentCargoIndex(), portions);
  game.WaitUntil("the way back", [&] { return site.Status == WorkStatus::Comeback; });
}

}  // namespace
}  // namespace Velmora
