/*
 * Makes smooth noise by hashing the corners of a lattice, blending between them and averaging
 * several octaves. Nothing is stored, so the result depends on the arguments alone.
 */
#include "plan/noise.h"

#include <cmath>

namespace Velmora::Plan {
namespace {

// The slope is zero at 0 and 1, so neighbouring cells join without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float ValueNoise(float x, float z, uint32_t seed) {
  const float cellX = std::floor(x);
  const float cellZ = std::floor(z);
  const int column = static_cast<int>(cellX);
  const int row = static_cast<int>(cellZ);
  const float across = Fade(x - cellX);
  const auto along = [&](int line) {
    const float west = Hash01(column, line, seed);
    return west + (Hash01(column + 1, line, seed) - west) * across;
  };
  const float south = along(row);
  return (south + (along(row + 1) - south) * Fade(z - cellZ)) * 2 - 1;
}

}  // namespace

uint32_t Hash(int x, int z, uint32_t seed) {
  // Unsigned arithmetic wraps, which keeps negative coordinates and overflow well defined.
  uint32_t bits = static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(z) * 0x85EBCA77u + seed * 0xC2B2AE3Du;
  bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
  bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
  return bits ^ (bits >> 16);
}

// Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
float Hash01(int x, int z, uint32_t seed) { return static_cast<float>(Hash(x, z, seed) >> 8) * 0x1p-24f; }

// Needs a wavelength other than zero and at least one octave, or it divides by zero.
float Noise(Vec2 point, float wavelength, uint32_t seed, int octaves) {
  float x = point.x / wavelength;
  float z = point.y / wavelength;
  float sum = 0;
  float total = 0;
  float weight = 1;
  for (int octave = 0; octave < octaves; ++octave) {
    // Each octave is turned as well as doubled, which hides the lattice.
    const float turnedX = 0.8f * x - 0.6f * z;
    const float turnedZ = 0.6f * x + 0.8f * z;
    sum += weight * ValueNoise(turnedX, turnedZ, seed + static_cast<uint32_t>(octave) * 101);
    total += weight;
    weight *= 0.45f;
    x = turnedX * 2;
    z = turnedZ * 2;
  }
  return sum / total;
}

}  // namespace Velmora::Plan
