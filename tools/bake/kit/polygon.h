#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Velmora::Bake {

// Points to the side from which the corners run clockwise; its length is twice the polygon's area.
Vec3 AreaNormal(std::span<const Vec3> corners);

// Cuts a roughly flat, possibly concave polygon into triangles of the same winding: three corner indices each.
std::vector<uint32_t> Triangulate(std::span<const Vec3> corners);

}  // namespace Velmora::Bake
