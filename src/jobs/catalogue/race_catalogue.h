#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Velmora {

// A start slot of a track: world position, and Euler degrees.
struct PositionStart {
  Vec3 position{0};
  Vec3 rotation{0};
};

// One street-race track as data/races.json authors it. Positions are world positions.
struct RaceTrack {
  std::string name;          // its terms are "Races/Track/" and the name
  int prize = 0;             // the winner's money; the next places get a half and a third of it
  std::vector<int> classes;  // the car classes that may enter: 0 regular, 1 SUV, 2 sport, 3 super, 4 other
  Vec3 organiser{0};
  float organiserHeading = 0;  // degrees
  std::vector<PositionStart> startPositions;
  std::vector<Vec3> waypoints;  // the checkpoints, in driving order; the last one is the finish
  // The route line's points in driving order, from behind the last start slot to the finish, and for each checkpoint
  // the index of its point among them.
  std::vector<Vec3> gps;
  std::vector<int> waypointsGps;
};

// Every track of data/races.json, which the game and the stand-in server read alike.
struct RaceCatalogue {
  // Throws for a malformed file, a track without start slots or checkpoints, or a checkpoint whose route point is
  // out of the route.
  static RaceCatalogue Parse(std::string_view json);
  static const RaceCatalogue& BuiltIn();

  // Null for an unknown id.
  const RaceTrack* Track(int id) const;

  std::vector<RaceTrack> tracks;  // indexed by track id
};

}  // namespace Velmora
