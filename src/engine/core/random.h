#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "engine/core/math.h"

namespace Velmora {

// A small generator (PCG32) whose sequence depends on its seed alone, on every platform.
class Rng {
 public:
  explicit Rng(uint64_t seed);

  uint32_t Next();
  // In [0, 1).
  float Value();
  // `high` is left out; `low` when the range is empty.
  int Range(int low, int high);
  float Range(float low, float high);
  bool Chance(float probability) { return Value() < probability; }
  Vec3 InsideUnitSphere();
  // The list must not be empty.
  template <class List>
  const auto& Pick(const List& list) {
    return std::data(list)[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  uint64_t _state = 0;
};

// The game's shared generator, seeded by the machine unless a test seeds it. Main thread only.
namespace Random {

Rng& Shared();
inline void Seed(uint64_t seed) { Shared() = Rng(seed); }
inline float Value() { return Shared().Value(); }
inline int Range(int low, int high) { return Shared().Range(low, high); }
inline float Range(float low, float high) { return Shared().Range(low, high); }
inline Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }

// 32 lower-case hexadecimal digits from the system's entropy, whatever the seed: fit for a credential.
std::string UniqueId();

}  // namespace Random

// Smooth gradient noise in 0..1, 0.5 at whole coordinates, repeating every 256.
float PerlinNoise(float x, float y);

}  // namespace Velmora
