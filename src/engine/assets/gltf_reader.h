#pragma once

#include <span>

#include "engine/assets/asset_error.h"
#include "engine/assets/model_data.h"

namespace Velmora {

// Reads a self-contained glTF 2.0 binary, on any thread. Throws AssetError unless the file is sound: in what is
// returned every index is in range, every number is finite, and every mesh with triangles has normals and parts.
ModelData ReadGlb(std::span<const uint8_t> file);

}  // namespace Velmora
