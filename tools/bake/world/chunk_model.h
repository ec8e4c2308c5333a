#pragma once

#include <span>

#include "bake/world/site.h"

namespace Velmora::Bake {

// Everything that stands on one tile as a single model: a few meshes for each small cell, so that what is out of view
// or far away costs nothing, and three colliders. The light of the lamps (world positions) is baked into its vertices.
ModelData BuildChunkModel(Vec3 origin, std::span<const Piece* const> pieces, std::span<const Vec3> lamps);

}  // namespace Velmora::Bake
