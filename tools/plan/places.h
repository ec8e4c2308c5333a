#pragma once

#include <array>
#include <string>

#include "plan/geometry.h"

namespace Velmora::Plan {

enum class PlaceKind {
  Spot,  // Only a named point.
  Plot,  // Level, empty ground beside a road.
  Farm,
  Garden,
  Casino,
  Bank,
  Mall,
  Dealer,
  Tuning,
  Apartments,
  Market,
  Church,
  Quay,
  Pier,
  Lighthouse,
  Beach,
  Yard,  // A job site's own ground. The plan's files have none: the bake adds them from the table of works.
};

// Somewhere with a name.
struct Place {
  std::string id;
  PlaceKind kind = PlaceKind::Spot;
  Vec3 position{0};       // World position on the ground: before a building's door, or a yard's middle.
  float heading = 0;      // Degrees; the way its front faces.
  float width = 0;        // Metres of ground that it takes across its front,
  float front = 0;        // ahead of `position`,
  float back = 0;         // and behind it.
  bool teleport = false;  // A safe place to put a lost player.
  float noCars = 0;       // The diameter of the zone around it in which no car is spawned,
  float rescue = 0;       // and of that in which a castaway is offered a rescue.
  Area ground;            // What `width`, `front` and `back` enclose.
};

// What fills a block; the letters are those of the districts' block maps.
enum class BlockKind : char {
  Downtown = 'D',
  Rows = 'R',
  Towers = 'T',
  Houses = 'H',
  Village = 'V',
  Industry = 'I',
  Park = 'P',
  Square = 'S',
};

// The ground between four streets.
struct Block {
  BlockKind kind = BlockKind::Houses;
  Vec2 min{0};  // Corners at the back of the pavements.
  Vec2 max{0};
  float level = 0;  // World y of the pavements.

  Area Ground() const { return Area::Between(min, max); }

  // The corners of a walk round the block along its pavements, clear of street furniture.
  std::array<Vec3, 4> Walk() const {
    constexpr float kFromWalls = 2;
    const Vec2 low = min - kFromWalls;
    const Vec2 high = max + kFromWalls;
    return {Vec3(low.x, level, low.y), {low.x, level, high.y}, {high.x, level, high.y}, {high.x, level, low.y}};
  }
};

// A level, built-up grid of streets.
struct District {
  std::string id;
  Area area;  // To the middle of its outermost streets.
  float level = 0;
};

}  // namespace Velmora::Plan
