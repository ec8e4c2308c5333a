#pragma once

#include "engine/core/math.h"

namespace Velmora {

// Between world positions and those of the map, where one unit is two metres and the origin lies at world (0, 2048).
struct MapPositionConvector {
  static Vec2 WorldToMapPosition(Vec3 worldPosition) { return {worldPosition.x * 0.5f, worldPosition.z * 0.5f - 1024}; }
  static Vec3 MapToWorldPosition(Vec2 mapPosition, float height) {
    return {2 * mapPosition.x, height, (mapPosition.y + 1024) * 2};
  }
};

}  // namespace Velmora
