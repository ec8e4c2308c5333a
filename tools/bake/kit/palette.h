/*
 * Defines the shared colours as compile-time constants, with helpers to make, blend and shade
 * them. Rgb builds each constant, and Shade is a Mix that starts from black of the same alpha.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/color.h"

namespace Velmora::Bake {

// An opaque colour from 0xRRGGBB.
constexpr Color32 Rgb(uint32_t hex) {
  // Each cast keeps only the lowest eight bits: 0xD2402F gives 210, 64 and 47.
  return {static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8), static_cast<uint8_t>(hex), 255};
}

constexpr Color32 Mix(Color32 a, Color32 b, float t) {
  // Adding 0.5 rounds to nearest: from 10 to 20 at 0.25 gives 13. A `t` above 1 runs past `b`,
  // which is how Shade lightens: factor 1.2 takes 200 to 240, and 250 stops at 255.
  auto mix = [t](float x, float y) { return static_cast<uint8_t>(std::clamp(x + (y - x) * t + 0.5f, 0.0f, 255.0f)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// Darker below 1, lighter above.
constexpr Color32 Shade(Color32 color, float factor) { return Mix({0, 0, 0, color.a}, color, factor); }

// The small warm set of colours that everything baked is painted from.
namespace Palette {

// Stops short of both extremes, from 247, 243, 234 down to 28, 29, 33, which leaves Shade some
// room either way.
inline constexpr Color32 kWhite = Rgb(0xF7F3EA), kCream = Rgb(0xF0E2C4), kSilver = Rgb(0xC9CCD0), kGrey = Rgb(0x8E9096),
                         kSlate = Rgb(0x5B626E), kCharcoal = Rgb(0x34363C), kBlack = Rgb(0x1C1D21);

inline constexpr Color32 kRed = Rgb(0xD2402F), kWine = Rgb(0x8C2A35), kCoral = Rgb(0xEE8266), kOrange = Rgb(0xF08A2C),
                         kYellow = Rgb(0xF5C53C), kGold = Rgb(0xD9A63A), kLime = Rgb(0xA3C940), kGreen = Rgb(0x3F9457),
                         kTeal = Rgb(0x2E9C9A), kSky = Rgb(0x82BCE0), kBlue = Rgb(0x3574C4), kNavy = Rgb(0x283C66),
                         kPurple = Rgb(0x7A52A8), kPink = Rgb(0xEC9BB4);

inline constexpr Color32 kGrass = Rgb(0x84AE52), kLeaf = Rgb(0x5F9A48), kPine = Rgb(0x38704C), kOlive = Rgb(0x78804A),
                         kStraw = Rgb(0xD9BE68), kSand = Rgb(0xE6D09C), kEarth = Rgb(0x96744E), kRock = Rgb(0x968E84),
                         kSnow = Rgb(0xF2F5F8), kBark = Rgb(0x6B4A34), kWood = Rgb(0xB9864F);

// Opaque like the rest, so these do not glow until Glow lowers their vertex alpha.
inline constexpr Color32 kAsphalt = Rgb(0x55565C), kConcrete = Rgb(0xC2BCB0), kBrick = Rgb(0xB5604A),
                         kTerracotta = Rgb(0xCC6F45), kGlass = Rgb(0x4F7289), kLamplight = Rgb(0xFFE3A0),
                         kRubber = Rgb(0x26272B), kLeather = Rgb(0x9A6238);

}  // namespace Palette
}  // namespace Velmora::Bake
