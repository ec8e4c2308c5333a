#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace Velmora {

// A colour as it is displayed (sRGB), each channel 0..1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  // Hue, saturation and value, each 0..1.
  static Color FromHsv(Vec3 hsv);
  // "#RGB", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Brighter or darker, with the same alpha.
  constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  Vec3 Rgb() const { return {r, g, b}; }
  Vec4 Rgba() const { return {r, g, b, a}; }
  Vec3 ToHsv() const;

  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color x, Color y, float t) {
  return {Lerp(x.r, y.r, t), Lerp(x.g, y.g, t), Lerp(x.b, y.b, t), Lerp(x.a, y.a, t)};
}

// A colour in four bytes, as vertices and pictures hold it.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  static constexpr Color32 From(Color color) {
    const auto byte = [](float channel) {
      return static_cast<uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace Velmora
