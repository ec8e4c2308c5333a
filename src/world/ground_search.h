#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace Velmora {

class Player;

// Looks for ground by casting down at random points in widening rings around a centre. All positions are local.
struct GroundSearch {
  // Metres from the centre; ring n lies between `inner + n * innerStep` and `outer + n * outerStep`.
  struct Rings {
    int count;
    float inner, innerStep;
    float outer, outerStep;
  };
  // Metres above the ground at which a person or a car is put down.
  static constexpr float kDropHeight = 0.7f;
  // Reaches out quickly: 4 to 8, 12 to 54, and so on to 204.
  static constexpr Rings kWideRings{5, 4, 50, 8, 4};

  // The first point of the ground that `accept` takes.
  std::optional<Vec3> Find(const std::function<bool(Vec3 ground)>& accept) const;

  Vec3 center;
  Rings rings = kWideRings;
  int castsPerRing = 100;
  float castHeight = 1000;  // metres above the centre
};

// Where to put something down on land within 4 m of the centre's height.
std::optional<Vec3> FindLevelLand(const Player& player, const GroundSearch& search);
// The world position of the safe place nearest to the player; the world's origin when there is none.
Vec3 NearestTeleportPosition(const Player& player);

}  // namespace Velmora
