/*
 * Converts colours to and from hue, saturation and value, and reads them from hexadecimal text.
 */
#include "engine/core/color.h"

#include <charconv>

namespace Velmora {

Color Color::FromHsv(Vec3 hsv) {
  const auto channel = [hsv](float sextant) {
    // At hue 0 red has k = 5 and loses nothing, while green has k = 3 and loses the full
    // saturation.
    const float k = Repeat(sextant + hsv.x * 6, 6);
    return hsv.z * (1 - hsv.y * Clamp01(std::min(k, 4 - k)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

Vec3 Color::ToHsv() const {
  const float value = std::max({r, g, b});
  const float chroma = value - std::min({r, g, b});
  if (chroma <= 0 || value <= 0) return {0, 0, value};
  const float sextant = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
  // A red leaning towards blue has a negative sextant: -0.5 wraps to a hue of about 0.917.
  return {Repeat(sextant / 6, 1), chroma / value, value};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return {};
  text.remove_prefix(1);
  uint32_t bits = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
  // Rejects trailing characters and numbers too large for 32 bits.
  if (error != std::errc() || end != text.data() + text.size()) return {};
  switch (text.size()) {
    case 3: return Color{(bits >> 8) / 15.0f, (bits >> 4 & 15) / 15.0f, (bits & 15) / 15.0f, 1};
    case 6: return Hex(bits);
    case 8: return Hex(bits >> 8, (bits & 255) / 255.0f);
    default: return {};
  }
}

}  // namespace Velmora
