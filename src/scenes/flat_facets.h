#pragma once

#include "engine/core/math.h"

namespace Velmora {

struct MeshData;

// Adds a flat-shaded triangle to a mesh that the scene builds by hand, wound so that it faces `outward`.
void AddFacet(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 outward);

}  // namespace Velmora
