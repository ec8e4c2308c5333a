#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "plan/places.h"
#include "plan/relief.h"
#include "plan/road_network.h"

namespace Velmora::Plan {

// The island as `content/world/` describes it. Whatever is derived from the world (terrain, streets, the map, routes,
// the stand-in server's bots) asks this, so none of it can drift from the rest. Immutable, and safe to share between
// threads.
struct WorldPlan {
  // Reads the plan's JSON files; throws `std::runtime_error` naming the file and the fault.
  static WorldPlan Load(const std::filesystem::path& folder);
  // The copy that the build leaves beside the programs, read once.
  static const WorldPlan& Starter();

  // World y of the terrain, with roads cut in. Road surfaces and pavements lie a little above it.
  float Height(Vec2 point) const;
  // Throws when there is no such place.
  const Place& FindPlace(std::string_view id) const;
  // Metres from the nearest district or place's ground; 0 inside one.
  float DistanceToSettlement(Vec2 point) const;

  Area sea;
  Vec3 sunEuler;  // Degrees; it shines along this rotation's +z at every hour.
  Relief relief;
  RoadNetwork roads;
  std::vector<District> districts;
  std::vector<Block> blocks;
  // The named places, then the roadside plots "plot_1", "plot_2"... and farms "farm_1"...
  std::vector<Place> places;
};

}  // namespace Velmora::Plan
