#include "vehicles/own_car/places_for_cars.h"

#include <gtest/gtest.h>

#include "world/gps_points_game.h"

namespace Velmora {
namespace {

// A two-way road running east along z = 0 from x = 0 to x = 40, lanes 2 m either side of its centre line, ending in a
// turn back at x = 40, and a turn through a junction at its west end that leads north.
std::vector<GPS_PointClass> EastboundRoad() {
  std::vector<GPS_PointClass> nodes;
  const auto add = [&](Vec3 position, int opposite) {
    GPS_PointClass& node = nodes.emplace_back();
    node.id = static_cast<int>(nodes.size()) - 1;
    node.position = position;
    if (opposite >= 0) node.oppositeNodes.push_back({opposite, 0});
  };
  const auto link = [&](int from, int to) { nodes[from].neighbours.push_back({to, 1}); };
  for (int i = 0; i < 3; ++i) {
    add({20.0f * i, 0, -2}, 2 * i + 1);  // eastbound
    add({20.0f * i, 0, 2}, 2 * i);       // westbound
  }
  for (int i = 0; i < 2; ++i) {
    link(2 * i, 2 * i + 2);
    link(2 * i + 3, 2 * i + 1);
  }
  link(4, 5);           // the turn back at the dead end
  add({-6, 0, 6}, -1);  // inside the junction
  link(1, 6);
  return nodes;
}

TEST(CalledCar, PointsAlongTheNearestRoadTheWayNearerToTheCharacter) {
  const auto road = EastboundRoad();
  struct Case {
    Vec3 position;
    float yaw;
    float heading;
  } const cases[] = {
      {{10, 0, -9}, 20, 90},    // on the pavement, facing the road: east
      {{10, 0, -9}, 200, 270},  // turned the other way: west
      {{39, 0, 0}, 0, 90},      // beside the turn back, which crosses the road
      {{-3, 0, 5}, 300, 270},   // on the turn into the junction, which is no road
      {{10, 0, -30}, 37, 37},   // far from the road
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(HeadingAlongRoad(road, c.position, c.yaw), c.heading, 0.01f) << c.position.x << ", " << c.position.z;
  }
  EXPECT_FLOAT_EQ(HeadingAlongRoad({}, {}, 12), 12);
}

}  // namespace
}  // namespace Velmora
