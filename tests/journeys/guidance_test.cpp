// Following the guide arrow and the route line to a place, and getting back onto the road of a route.

#include "engine/render/line_renderer.h"
#include "engine/scene/scenes.h"
#include "navigation/gps.h"
#include "navigation/player_gps.h"
#include "navigation/strelka.h"
#include "plan/world_plan.h"
#include "player/player.h"
#include "support/driver.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "world/gps_points_game.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

const Object& Arrow() {
  for (const Object* root : Scenes::AllRoots()) {
    if (root->Name() == "GuideArrow") return *root;
  }
  throw std::runtime_error("no guide arrow");
}

// Degrees, from -180 to 180.
float Bearing(Vec3 from, Vec3 to) { return std::atan2(to.x - from.x, to.z - from.z) * kRadToDeg; }

float Turn(float from, float to) { return std::abs(Repeat(to - from + 180, 360) - 180); }

void ShowTheWay(Journey& game, std::string_view mark) {
  game.Tap("Hud/Phone");
  if (!game.IsShown(mark)) game.Tap("Map");
  game.Tap(mark);
  game.WaitUntil(
      "the route", [&] { return game.GetPlayer().gps->isGPS && Strelka::isEnabled; }, 5);
  game.RunFor(0.5);
}

// On foot, a few steps at a time where the arrow points, from the main street to the tuning garage's forecourt.
TEST(Guidance, TheArrowLeadsAlongTheRouteToTheTuningGaragesForecourt) {
  Journey game;
  Player& player = game.GetPlayer();
  ShowTheWay(game, "Mark11");
  const PlayerGps& route = *player.gps;
  const Vec3 target = route.target_pos_GPS;
  float worstAim = 0;
  int stepsAlongTheRoad = 0;  // where the way along the road and the way straight to the target differ
  float nearest = Distance(Horizontal(game.Position()), Horizontal(target));
  float worstBack = 0;
  for (int step = 0; step < 300 && Strelka::isEnabled; ++step) {
    const Vec3 here = game.Position();
    const float heading = Arrow().Euler().y;
    const float alongTheRoute = Bearing(here, player.ToWorld(route.first_pos_GPS));
    worstAim = std::max(worstAim, Turn(heading, alongTheRoute));
    stepsAlongTheRoad += Turn(alongTheRoute, Bearing(here, target)) > 15;
    const float distance = Distance(Horizontal(here), Horizontal(target));
    worstBack = std::max(worstBack, distance - nearest);
    nearest = std::min(nearest, distance);
    if (step == 40) game.Shot("guidance_on_foot");
    game.WalkTo(here + Arrow().Forward() * 4.0f, 1, 5);
  }
  EXPECT_LT(worstAim, 4) << "the arrow points along the route, at the line's first point ahead";
  EXPECT_GT(stepsAlongTheRoad, 10) << "where that is not straight at the target";
  EXPECT_LT(worstBack, 0.5f) << "following it, the target comes nearer all the way";
  game.RunFrames(2);
  game.Shot("guidance_at_the_tuning_garage");
  EXPECT_FALSE(route.isGPS);
  EXPECT_FALSE(game.IsShown("GpsWidget"));
  EXPECT_LT(Distance(Horizontal(game.Position()), Horizontal(target)), PlayerGps::kAhead)
      << "the route ends at the garage, not on the street before it";
}

// A marker in the middle of the square, off the road, reached across the square rather than along the route.
TEST(Guidance, ARouteToATargetOffTheRoadEndsThereByAnyWay) {
  Journey game;
  Player& player = game.GetPlayer();
  const Vec3 square = WorldSites::Get().Find("square").position;
  game.GetPlayer().Find<Gps>()->SetMark(square);
  game.WaitUntil(
      "the route", [&] { return player.gps->isGPS && Strelka::isEnabled; }, 5);
  EXPECT_TRUE(player.gps->endsOffTheRoad);
  EXPECT_EQ(player.gps->pathPoints.front(), square) << "the route's last point is the marker";
  game.JumpTo(square + Vec3(20, 0, 0));
  game.RunFor(0.5);
  EXPECT_TRUE(player.gps->isGPS) << "not there yet";
  game.JumpTo(square + Vec3(10, 0, 0));
  game.RunFor(0.5);
  EXPECT_FALSE(player.gps->isGPS);
  EXPECT_FALSE(Strelka::isEnabled);
}

// A camera behind the car sees the line where the car stands, not only as a sliver by the horizon.
TEST(Guidance, TheRouteLineComesUpToTheCar) {
  Journey game;
  Player& player = game.GetPlayer();
  StartDriving(game, 6);
  ShowTheWay(game, "Mark19");
  const PlayerGps& route = *player.gps;
  const auto ribbonStart = [&] { return route.gps_line->GetObject().PointToWorld(route.gps_line->points.front()); };
  EXPECT_LT(Distance(Horizontal(ribbonStart()), Horizontal(player.car->Position())), 4);
  game.Shot("guidance_route_behind_the_car");
  std::vector<Vec3> path(route.pathPoints.rbegin(), route.pathPoints.rend());
  path.resize(12);
  while (glm::dot(Horizontal(path.front() - game.Position()), player.car->Forward()) < 3) path.erase(path.begin());
  DriveAlong(game, path);
  game.RunFor(0.5);
  EXPECT_LT(Distance(Horizontal(ribbonStart()), Horizontal(player.car->Position())), 4) << "and all along the way";
  game.Shot("guidance_route_behind_the_car_later");
}

// From a field beside the ring road, the route's line comes up to the car, and B puts it on the line.
TEST(Guidance, BackOntoTheRoadLeavesTheCarOnTheLineFacingAlongItAtRest) {
  Journey game;
  Player& player = game.GetPlayer();
  const GPS_Points_Game& graph = *player._gps;
  // A stretch of the ring road north of the town, and the meadow on its inland side.
  const Vec3 beach = WorldSites::Get().Find("beach").position;
  const GPS_PointClass& node = graph.points[graph.FindNearestWaypoint(beach)];
  const Vec3 road = Normalized(Horizontal(graph.points[node.neighbours.front().node].position - node.position));
  Vec3 inland = glm::cross(kUp, road);
  if (glm::dot(inland, node.position - beach) < 0) inland = -inland;
  Vec3 field = node.position + inland * 30.0f;
  field.y = Plan::WorldPlan::Starter().Height(Plan::Flat(field)) + 0.5f;
  // Facing out over the field, away from the road.
  const float heading = Bearing(node.position, field);
  ParkCar(game, 1, field, heading);
  game.JumpTo(field - player.car->Right() * 2.0f);
  GetIn(game);
  ShowTheWay(game, "Mark10");

  const PlayerGps& route = *player.gps;
  game.Shot("guidance_in_a_field");

  const Vec3 lineStart = route.first_pos_GPS_1;
  Vec3 along(0);
  for (const Vec3& point : route.linePositions) {
    if (SquareLength(along) < 0.25f) along = Horizontal(point - lineStart);
  }
  along = Normalized(along);
  game.Press(Key::B);
  game.RunFor(2);
  const Korvel_VehicleController& car = *player.car_Korvel;
  EXPECT_LT(Distance(Horizontal(player.car->Position()), Horizontal(lineStart)), 1.5f) << "on the line";
  EXPECT_GT(glm::dot(Normalized(Horizontal(player.car->Forward())), along), 0.97f) << "facing along it";
  EXPECT_LT(car.speed, 0.3f) << "at rest";
  EXPECT_LT(std::abs(player.car->Position().y - lineStart.y), 1) << "on the road, not above it";
  game.Shot("guidance_back_on_the_road");
}

}  // namespace
}  // namespace Velmora
