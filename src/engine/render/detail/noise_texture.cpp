/*
 * Builds a repeating noise picture on the CPU. Octaves of gradient noise are summed into two
 * fields, height and grain; the slope is measured from the height, and all of it is packed into
 * the bytes of one texture.
 */
#include "engine/render/detail/noise_texture.h"

#include "engine/core/random.h"
#include "engine/render/texture.h"

namespace Velmora {
namespace {

constexpr int kSize = 256;
constexpr float kSlopeGain = 7;

// Adds gradient noise of that many cells across.
void AddOctave(std::vector<float>& field, int cells, float amplitude) {
  // Seeded with the cell count, so octaves of different counts get different gradients.
  Rng rng(cells);
  std::vector<Vec2> gradients(static_cast<size_t>(cells) * cells);
  for (Vec2& gradient : gradients) {
    const float angle = rng.Range(0.0f, 2 * kPi);
    gradient = {std::cos(angle), std::sin(angle)};
  }
  for (int i = 0; i < kSize * kSize; ++i) {
    const Vec2 point = Vec2(i % kSize, i / kSize) * (static_cast<float>(cells) / kSize);
    const Int2 cell(point);
    const Vec2 within = point - Vec2(cell);
    const auto corner = [&](int x, int y) {
      // The corner index wraps at the cell count, which makes the noise tile. With 6 cells, pixel
      // 255 lies at about 5.98, and the corner to its right is 6 % 6 = 0, the one that pixel 0
      // starts from.
      return glm::dot(gradients[(cell.y + y) % cells * cells + (cell.x + x) % cells], within - Vec2(x, y));
    };
    const float across = SmoothStep(0, 1, within.x);
    field[i] += amplitude * Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across),
                                 SmoothStep(0, 1, within.y));
  }
}

}  // namespace

std::shared_ptr<Texture> MakeNoiseTexture() {
  std::vector<float> height(kSize * kSize, 0.5f);
  AddOctave(height, 6, 0.62f);
  AddOctave(height, 13, 0.28f);
  AddOctave(height, 29, 0.12f);
  AddOctave(height, 61, 0.04f);
  std::vector<float> grain(kSize * kSize, 0.5f);
  AddOctave(grain, 47, 0.5f);
  AddOctave(grain, 101, 0.5f);

  // Adding kSize first keeps the index from going negative: -1 becomes 255, the opposite edge.
  const auto at = [&](int x, int y) { return height[(y + kSize) % kSize * kSize + (x + kSize) % kSize]; };
  std::vector<uint8_t> bytes;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Level ground gives 0.5, so that slopes of either sign fit a byte; a difference of 0.02
      // becomes 0.02 * 7 + 0.5 = 0.64.
      const Vec2 slope = Vec2(at(x + 1, y) - at(x - 1, y), at(x, y + 1) - at(x, y - 1)) * kSlopeGain + 0.5f;
      const Color32 texel = Color32::From({at(x, y), slope.x, slope.y, grain[y * kSize + x]});
      bytes.insert(bytes.end(), {texel.r, texel.g, texel.b, texel.a});
    }
  }
  auto texture =
      std::make_shared<Texture>(Texture::Format::Rgba, kSize, kSize, TextureOptions{.mipmaps = false, .repeat = true});
  texture->Update(0, 0, kSize, kSize, bytes);
  return texture;
}

}  // namespace Velmora
