/*
 * Finds the ground's height by picking the block under a map position, reading one pixel's
 * darkness there and scaling it between the lowest height and the block's own highest. GetHeight
 * calls Darkness only for a block with a texture; Darkness decodes that picture on first use and
 * keeps it in the block. Copies of the data made after that share the decoded pixels.
 */
#include "navigation/map/map_heights_data.h"

#include "engine/assets/image_codec.h"
#include "engine/services/built_in.h"

namespace Velmora {
namespace {

constexpr int kColumns = 2;
constexpr int kRows = 3;

}  // namespace

const std::vector<uint8_t>& MapHeightsData::Darkness(MapHeghtBlock& block) {
  if (!block.darkness) {
    const std::string file = BuiltIn::Read(block._texture);
    const ImageData image = DecodeImage({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
    if (image.width != kBlockSize || image.height != kBlockSize)
      throw std::runtime_error(block._texture + ": not 2048 square");
    auto darkness = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(kBlockSize) * kBlockSize);
    // The picture's first row is its top; the lookup counts rows from the bottom.
    for (int row = 0; row < kBlockSize; ++row) {
      for (int column = 0; column < kBlockSize; ++column) {
        const Color32 pixel = image.pixels[static_cast<size_t>(kBlockSize - 1 - row) * kBlockSize + column];
        // 255 less the mean of the channels, rounded to the nearest whole: white gives 1 / 3 = 0
        // and black 766 / 3 = 255.
        const int mean = (765 - pixel.r - pixel.g - pixel.b + 1) / 3;
        (*darkness)[static_cast<size_t>(row) * kBlockSize + column] = static_cast<uint8_t>(mean);
      }
    }
    block.darkness = std::move(darkness);
  }
  return *block.darkness;
}

float MapHeightsData::GetHeight(Vec2 position) {
  const float x = position.x + _offset.x;
  const float y = _offset.y - position.y;
  // Floor, not a cast, puts -0.5 in column -1, outside the pictures; a cast would put it in column
  // 0.
  const int column = FloorToInt(x / kBlockSize);
  const int row = FloorToInt(y / kBlockSize);
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return _minHeight;
  MapHeghtBlock& block = _blocks[column + kColumns * row];
  if (block._texture.empty()) return _minHeight;
  // For x = 3000 and y = 5000 the block is column 1, row 2, index 5; px is 3000 - 2048 = 952, and
  // py is 2048 - 5000 + 4096 = 1144.
  const int px = std::clamp(static_cast<int>(x) - kBlockSize * column, 0, kBlockSize - 1);
  // The top edge of a block would read the row past its last; it reads the last.
  const int py = std::clamp(kBlockSize - static_cast<int>(y) + kBlockSize * row, 0, kBlockSize - 1);
  const float value = Darkness(block)[static_cast<size_t>(py) * kBlockSize + px] / 255.0f;
  return _minHeight + (block._maxHeight - _minHeight) * Clamp01(value);
}

}  // namespace Velmora
