#pragma once

#include "engine/core/math.h"

namespace Velmora::Bake {

// The frame of the map: one map unit is two metres, and its origin lies at world (0, 2048) on the ground. The picture
// covers map x -2112..2112 and y -3136..3136, which holds the whole sea; the height pictures cover the middle
// 4096 by 6144.
struct MapFrame {
  static constexpr Vec2 kMin{-2112, -3136};
  static constexpr Vec2 kMax{2112, 3136};
  static constexpr Vec2 kHeightsMin{-2048, -3072};
  static constexpr Vec2 kHeightsMax{2048, 3072};

  static Vec2 ToWorld(Vec2 map) { return {map.x * 2, (map.y + 1024) * 2}; }
  static Vec2 ToMap(Vec2 world) { return {world.x * 0.5f, world.y * 0.5f - 1024}; }
};

}  // namespace Velmora::Bake
