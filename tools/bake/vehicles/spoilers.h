#pragma once

#include <string_view>

#include "engine/assets/model_data.h"

namespace Velmora::Bake {

// Metres, before a mount scales it to its car.
inline constexpr float kSpoilerHalfSpan = 0.7f;

// A spoiler that the tuning shop sells, by its model name in the catalogue, standing on the origin.
MeshData DrawSpoiler(std::string_view model);

}  // namespace Velmora::Bake
