#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Velmora::Plan {

// Mixes a pair of grid coordinates and a seed into well-spread bits, the same on every machine.
uint32_t Hash(int x, int z, uint32_t seed);

// `Hash` as a number in [0, 1).
float Hash01(int x, int z, uint32_t seed);

// Smooth noise in -1..1 whose largest features are about `wavelength` metres across.
float Noise(Vec2 point, float wavelength, uint32_t seed, int octaves = 1);

}  // namespace Velmora::Plan
