#pragma once

#include <vector>

#include "engine/assets/model_data.h"

namespace Velmora::Bake {

// The bytes of a glTF 2.0 binary, the same for the same model. A mesh without parts becomes one part of the plain
// material; a mesh without vertices is left out, with the colliders that use it.
std::vector<uint8_t> WriteGlb(const ModelData& model);

}  // namespace Velmora::Bake
