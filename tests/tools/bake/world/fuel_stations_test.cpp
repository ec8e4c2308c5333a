/*
 * Tests the built-in table of fuel stations against the starter island, and the parser against
 * broken tables. Stations on land are sampled over a grid of their forecourt for roads, slope and
 * neighbours, while piers are checked for open water and sea level. Both use At to turn offsets in
 * a station's own frame into points on the map.
 */
#include <gmock/gmock.h>

#include "bake/world/job_yards.h"
#include "vehicles/catalogue/fuel_station_data.h"

namespace Velmora::Bake {
namespace {

const Plan::WorldPlan& Island() { return Plan::WorldPlan::Starter(); }

// The offsets follow the station's heading: ahead is the way it faces and across is to its right,
// so (0, 5) is 5 in front of it.
Vec2 At(const FuelStationEntry& station, float across, float ahead) {
  const Vec2 forward = Plan::DirectionOf(station.heading);
  return Plan::Flat(station.position) + forward * ahead + Plan::RightOf(forward) * across;
}

// A car drives in from the road onto a level forecourt that nothing else takes, and a boat comes alongside a dock
// in open water.
TEST(FuelStations, EveryForecourtIsLevelBesideARoadAndEveryDockIsAtSea) {
  const FuelStationData& data = FuelStationData::BuiltIn();
  int land = 0, piers = 0, chargers = 0;
  for (const FuelStationEntry& station : data.stations) {
    SCOPED_TRACE(station.id);
    if (station.kind == FuelStationKind::Pier) {
      ++piers;
      // Inland is negative out at sea, so the zone has to lie more than 2 beyond the shore.
      EXPECT_LT(Island().relief.Inland(At(station, 0, FuelStationData::kPierZoneAt.z)), -2) << "the boats' zone";
      EXPECT_NEAR(station.position.y, Island().relief.SeaLevel(), 0.01f);
      continue;
    }
    ++land;
    // Electric stations count as land too, so they pass the same forecourt checks and are
    // subtracted again at the end.
    chargers += station.kind == FuelStationKind::Electric;
    constexpr float half = FuelStationData::kForecourtHalfWidth;
    float lowest = 1e9f, highest = -1e9f;
    for (float x = -half; x <= half; x += 2) {
      // The grid stops 1 short of the front edge, since the road begins there: the check after the
      // loops wants road 1 beyond that edge.
      for (float z = -FuelStationData::kForecourtBack; z < FuelStationData::kForecourtFront - 1; z += 2) {
        const Vec2 point = At(station, x, z);
        // Clearance is above 0 off the roads and 0 or less on them.
        EXPECT_GT(Island().roads.Clearance(point), 0) << "on a road at " << x << ", " << z;
        const float ground = YardGroundAt(Island(), point);
        lowest = std::min(lowest, ground);
        highest = std::max(highest, ground);
      }
    }
    EXPECT_LT(highest - lowest, 0.5f);
    // The station's height must be at or above the highest sample yet less than 0.5 above the
    // lowest, so the paving neither sinks into the ground nor floats.
    EXPECT_GE(station.position.y, highest) << "the paving covers the ground";
    EXPECT_LT(station.position.y - lowest, 0.5f);
    EXPECT_LE(Island().roads.Clearance(At(station, 0, FuelStationData::kForecourtFront + 1)), 0) << "a road before it";
    for (const Plan::Place& place : Island().places) {
      // Places without a width and building plots are left out of the distance check.
      if (place.width > 0 && place.kind != Plan::PlaceKind::Plot) {
        EXPECT_GT(place.ground.Distance(At(station, 0, 0)), 20) << "near " << place.id;
      }
    }
  }
  EXPECT_GE(land - chargers, 6);
  EXPECT_GE(chargers, 1);
  EXPECT_GE(piers, 2);
}

TEST(FuelStations, ABrokenTableIsRefused) {
  // In order: a price of 0, one id used twice, a negative id and an unknown kind.
  for (const char* json : {
           R"({"pricePerUnit": 0, "stations": []})",
           R"({"pricePerUnit": 2, "stations": [{"id": 1, "kind": "fuel", "at": [0, 0, 0]},
                                                {"id": 1, "kind": "pier", "at": [0, 0, 0]}]})",
           R"({"pricePerUnit": 2, "stations": [{"id": -1, "kind": "fuel", "at": [0, 0, 0]}]})",
           R"({"pricePerUnit": 2, "stations": [{"id": 0, "kind": "hydrogen", "at": [0, 0, 0]}]})",
       }) {
    EXPECT_ANY_THROW(FuelStationData::Parse(json)) << json;
  }
  // A valid table shows that the parser does not simply refuse everything, and that an unknown id
  // gives null.
  const FuelStationData one = FuelStationData::Parse(
      R"({"pricePerUnit": 3, "stations": [{"id": 4, "kind": "electric", "at": [1, 2, 3], "heading": 90}]})");
  ASSERT_NE(one.Station(4), nullptr);
  EXPECT_EQ(one.Station(4)->kind, FuelStationKind::Electric);
  EXPECT_EQ(one.Station(4)->position, Vec3(1, 2, 3));
  EXPECT_EQ(one.Station(5), nullptr);
}

}  // namespace
}  // namespace Velmora::Bake
