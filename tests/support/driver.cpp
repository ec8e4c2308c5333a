/*
 * Puts the player into a car and drives it along a route through gamepad events, as a player
 * would. DriveTo searches the plan's lane graph for a way and hands its points to DriveAlong,
 * which on each frame picks an aim point and a safe speed and posts both as stick and triggers.
 * DriveAlong works on the player's own car, so ParkCar and GetIn, or a helper that combines them,
 * come first.
 */
#include "support/driver.h"

#include <deque>

#include "engine/input/input.h"
#include "plan/lane_graph.h"
#include "plan/world_plan.h"
#include "player/player.h"
#include "server/modules/cars.h"
#include "vehicles/car_player.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

constexpr Vec3 kStartLane{-2100, 175.13f, 6877};
constexpr float kCruisingSpeed = 40;  // m/s
constexpr float kBraking = 5;

// The speed from which every bend ahead, and the end, can be braked for, taking bends at `cornering` m/s².
float SafeSpeed(std::span<const Vec3> ahead, Vec3 here, float cornering) {
  // Braking from 40 m/s at 5 m/s² takes 40² / 10 = 160 m, so bends beyond 250 m cannot matter yet.
  constexpr float kForesight = 250;
  float speed = kCruisingSpeed;
  float distance = Distance(here, ahead.front());
  for (size_t i = 1; i < ahead.size() && distance < kForesight; ++i) {
    const Vec3 stretch = ahead[i] - ahead[i - 1];
    // The bend is the turn in radians at the end of this stretch. The last point counts as an
    // infinite bend, which brings its allowed speed to zero and makes the car brake for the end.
    const float bend = i + 1 < ahead.size() ? Angle(stretch, ahead[i + 1] - ahead[i]) * kDegToRad : kInfinity;
    // Length over angle is the radius, and v² = a * r. At 3 m/s², a 10 m stretch turning 0.5 rad
    // allows v² = 60, about 7.7 m/s; from 50 m before it, 60 + 2 * 5 * 50 = 560 allows about 23.7.
    // The floor on the angle keeps a straight from dividing by zero.
    const float squared = cornering * Length(stretch) / std::max(bend, 1e-3f);
    speed = std::min(speed, std::sqrt(squared + 2 * kBraking * distance));
    distance += Length(stretch);
  }
  return speed;
}

// Positive `pedals` is throttle and negative is brake; the clamps leave at most one trigger
// pressed, and zero releases both.
void Operate(float pedals, float steer) {
  Input::Post(GamepadAxisEvent{GamepadAxis::RightTrigger, Clamp01(pedals)});
  // Short of the floor, which would select reverse at rest.
  Input::Post(GamepadAxisEvent{GamepadAxis::LeftTrigger, Clamp(-pedals, 0, 0.85f)});
  Input::Post(GamepadAxisEvent{GamepadAxis::LeftX, Clamp(steer, -1, 1)});
}

}  // namespace

Korvel_VehicleController& ParkCar(Journey& game, int carId, Vec3 position, float heading) {
  game.GetServer().Get<Server::Cars>().Spawn(game.GetSession(), carId, {}, position, {0, heading, 0});
  // The id is checked too, as the player may already have another car.
  game.WaitUntil("the car", [&] { return game.GetPlayer().IsCar() && game.GetPlayer().car_id == carId; });
  game.RunFor(1.5);
  return *game.GetPlayer().car_Korvel;
}

void GetIn(Journey& game) {
  game.Tap("GetIn");
  game.WaitUntil("the engine", [&] { return game.GetPlayer().car_Korvel->engineRunning; });
}

Korvel_VehicleController& StartDriving(Journey& game, int carId) {
  Korvel_VehicleController& car = ParkCar(game, carId, kStartLane);
  // At the default heading of 90 the car stands a quarter turn from world forward, so this spot is
  // beside it.
  game.WalkTo(kStartLane - kForward * 2.0f, 0.4f);
  GetIn(game);
  return car;
}

CarPlayer& RollIntoTheTuningGarage(Journey& game) {
  constexpr Vec3 kForecourt(-1700, 175.25f, 6872);
  constexpr Vec3 kZone(-1700, 175.6f, 6859);
  Player& player = game.GetPlayer();
  game.JumpTo(kForecourt);
  player.carAccess->SpawnCar(0);
  game.WaitUntil("the car", [&] { return player.IsCar(); });
  game.RunFor(1.5);
  CarPlayer& car = *player.carPlayer;
  const Object& body = car.GetObject();
  // The car comes where the player looks, and the way round it on foot may be blocked.
  game.JumpTo(player.ToWorld(body.Position() - body.Right() * 1.8f));
  GetIn(game);
  car.TeleportFix();
  // Objects are placed in the player's local space, so the world position has to be converted.
  car.GetObject().SetPosition(player.ToLocal(kZone));
  game.WaitUntil("the prompt", [&] { return game.IsShown("Hud/Action"); });
  return car;
}

std::vector<Vec3> FindRoute(Vec3 from, Vec3 to) {
  const auto lanes = Plan::BuildLaneGraph(Plan::WorldPlan::Starter().roads);
  const auto nearest = [&](Vec3 point) {
    const auto distance = [point](const Plan::LaneNode& node) { return Distance(node.position, point); };
    return static_cast<int>(std::ranges::min_element(lanes, {}, distance) - lanes.begin());
  };
  const int start = nearest(from);
  // -1 marks a lane point not reached yet. The search is breadth-first, so the first way to reach
  // a point is one with the fewest points.
  std::vector<int> cameFrom(lanes.size(), -1);
  for (std::deque<int> open = {start}; !open.empty(); open.pop_front()) {
    for (const int next : lanes[open.front()].next) {
      if (cameFrom[next] >= 0) continue;
      cameFrom[next] = open.front();
      open.push_back(next);
    }
  }
  std::vector<Vec3> route;
  // Walks back from the goal and leaves out the start, hence the reversal. The route is empty when
  // both positions are nearest the same lane point.
  for (int node = nearest(to); node != start; node = cameFrom[node]) route.push_back(lanes[node].position);
  std::ranges::reverse(route);
  return route;
}

void DriveTo(Journey& game, Vec3 destination, double seconds) {
  DriveAlong(game, FindRoute(game.Position(), destination), seconds);
}

void DriveAlong(Journey& game, std::vector<Vec3> route, double seconds, const std::function<void()>& step,
                float cornering) {
  const Korvel_VehicleController& car = *game.GetPlayer().car_Korvel;
  // The steering aims at the first point beyond the look-ahead; the speed has to answer for every bend the car has
  // not yet passed, or it would speed up into a junction turn whose points the aim has already skipped.
  std::span<const Vec3> ahead = route, unpassed = route;
  // WaitUntil calls this as its condition before each frame, which is what keeps the controls fed;
  // it turns true once no aim point is left.
  const auto drive = [&] {
    if (step) step();
    const Vec3 here = game.Position();
    const float lookAhead = 5 + car.ForwardSpeed() * 0.4f;
    while (!ahead.empty() && Distance(here, ahead.front()) < lookAhead) ahead = ahead.subspan(1);
    if (ahead.empty()) return true;
    // Points leave this list when they fall behind the car, but not before the aim has dropped
    // them, so it always holds at least what `ahead` holds.
    while (unpassed.size() > ahead.size() &&
           glm::dot(Horizontal(unpassed.front() - here), car.GetObject().Forward()) < 0) {
      unpassed = unpassed.subspan(1);
    }

    constexpr float kWheelbase = 3;
    const Vec3 reach = Horizontal(ahead.front() - here);
    // Curvature of the arc through the aim point: 10 m ahead and 1 m to the right gives 2 * 1 /
    // 101, about 0.02, a radius of some 50 m.
    const float curvature = 2 * glm::dot(reach, car.GetObject().Right()) / SquareLength(reach);
    // The pedal is the plain speed difference, so being 1 m/s short already means full throttle.
    // Curvature times wheelbase approximates the wheel angle in radians, which is turned into a
    // share of the car's full lock.
    Operate(SafeSpeed(unpassed, here, cornering) - car.ForwardSpeed(),
            curvature * kWheelbase * kRadToDeg * 1.3f / car.steerAngle);
    return false;
  };
  game.WaitUntil("the end of the drive", drive, seconds);
  Operate(-1, 0);
  game.WaitUntil("a standstill", [&] { return car.speed < 0.5f; });
  Operate(0, 0);
}

}  // namespace Velmora
