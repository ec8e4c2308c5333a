/*
 * Turns a 64-bit state into repeatable random numbers, and hashes lattice points into smooth
 * noise. Each Rng draw goes through Next, so adding, removing or reordering draws changes all that
 * follows for a given seed. Shared holds one generator for the whole program, while UniqueId and
 * PerlinNoise leave it untouched.
 */
#include "engine/core/random.h"

#include <fmt/core.h>

#include <bit>
#include <random>

namespace Velmora {

Rng::Rng(uint64_t seed) {
  Next();
  _state += seed;
  Next();
}

uint32_t Rng::Next() {
  const uint64_t old = _state;
  _state = old * 6364136223846793005u + 1442695040888963407u;
  // The output comes from the old state, whose top five bits choose the rotation, 0 to 31.
  return std::rotr(static_cast<uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

// A float holds 24 bits exactly, so the largest result is 16777215 / 16777216; converting all 32
// bits could round up to 1.
float Rng::Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

int Rng::Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  // Scales the draw instead of taking a remainder: for Range(1, 7), a draw of 0x80000000 times 6,
  // shifted by 32, is 3, giving 4. The 64-bit span holds even the full int range. An empty range
  // uses up no draw.
  return static_cast<int>(low + static_cast<int64_t>(Next() * span >> 32));
}

float Rng::Range(float low, float high) { return low + (high - low) * Value(); }

Vec3 Rng::InsideUnitSphere() {
  while (true) {
    // Braces fix the order of the three draws. Points outside the sphere are redrawn, so the
    // number of draws varies.
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (SquareLength(point) <= 1) return point;
  }
}

namespace Random {

Rng& Shared() {
  static Rng shared(std::random_device{}());
  return shared;
}

std::string UniqueId() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace Random

namespace {

constexpr float kNoisePeriod = 256;

// The slope that belongs to a lattice point, along the offset from it.
float Gradient(int x, int y, Vec2 offset) {
  constexpr float kDiagonal = 0.70710678f;
  constexpr Vec2 kDirections[] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                                  {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
  // The mask makes lattice point 256 the same as 0, which joins the noise seamlessly at its
  // period; it must match kNoisePeriod.
  uint32_t hash = static_cast<uint32_t>((x & 255) << 8 | (y & 255)) * 0x9E3779B1u;
  hash = (hash ^ hash >> 15) * 0x85EBCA77u;
  hash = (hash ^ hash >> 13) * 0xC2B2AE3Du;
  return glm::dot(kDirections[hash >> 29], offset);
}

}  // namespace

float PerlinNoise(float x, float y) {
  // Wrapped first, because the conversion to Int2 truncates toward zero and would pick the wrong
  // cell for negative coordinates.
  const Vec2 point(Repeat(x, kNoisePeriod), Repeat(y, kNoisePeriod));
  const Int2 cell(point);
  const Vec2 f = point - Vec2(cell);
  // This curve has zero slope and curvature at 0 and 1, so neighbouring cells meet without a
  // crease.
  const Vec2 fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
  const auto corner = [&](int dx, int dy) { return Gradient(cell.x + dx, cell.y + dy, f - Vec2(dx, dy)); };
  const float noise = Lerp(Lerp(corner(0, 0), corner(1, 0), fade.x), Lerp(corner(0, 1), corner(1, 1), fade.x), fade.y);
  // With unit gradients the noise stays within the root of one half.
  return Clamp01(0.5f + noise * 0.70710678f);
}

}  // namespace Velmora
