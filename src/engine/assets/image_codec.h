#pragma once

// Pictures to and from their files. Any thread may call these; they throw AssetError.

#include <span>
#include <string_view>

#include "engine/assets/asset_error.h"
#include "engine/assets/model_data.h"

namespace Velmora {

// Pixels. A file that declares a longer side is refused before anything is allocated for it.
inline constexpr int kMaxImageSide = 8192;

// PNG, JPEG, or SVG at the size that it declares.
ImageData DecodeImage(std::span<const uint8_t> file);
// As large as fits the given size, in the drawing's own proportions.
ImageData RasteriseSvg(std::string_view svg, int width, int height);
std::vector<uint8_t> EncodePng(const ImageData& image);

}  // namespace Velmora
