#pragma once

// The sun stands still, so the shadows that scenery throws on the ground can be baked: presets without a shadow map
// get them for a few flat triangles.

#include <span>

#include "bake/world/site.h"
#include "plan/world_plan.h"

namespace Velmora::Bake {

class TerrainTile;

// The shadows of what stands on level ground in settlements, cut so that no two overlap.
Pieces CastShadows(const Plan::WorldPlan& plan, std::span<const Piece* const> casters);

// A soft patch on the terrain, down-sun of a crown that is `height` above the point and `radius` wide.
Piece SoftShadow(const Plan::WorldPlan& plan, const TerrainTile& tile, Vec2 point, float height, float radius);

}  // namespace Velmora::Bake
