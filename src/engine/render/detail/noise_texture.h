#pragma once

#include <memory>

namespace Velmora {

class Texture;

// The tiling noise behind clouds, ripples and mottled ground. Red is a billowy height, green and blue its slope
// about 0.5, and alpha a finer grain.
std::shared_ptr<Texture> MakeNoiseTexture();

}  // namespace Velmora
