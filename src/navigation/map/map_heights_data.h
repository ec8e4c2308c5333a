#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Velmora {

// One of the six height pictures: the darker a pixel, the higher the ground, up to `_maxHeight`.
struct MapHeghtBlock {
  std::string _texture;                            // built-in picture, 2048 pixels square; empty for none
  float _maxHeight = 0;                            // world y of a black pixel
  std::shared_ptr<std::vector<uint8_t>> darkness;  // decoded when first read: 255 black, row 0 the picture's bottom
};

// The ground's height under a point of the flat map, from six pictures in two columns and three rows.
class MapHeightsData {
 public:
  static constexpr int kBlockSize = 2048;

  // World y at a map position; the lowest height outside the pictures.
  float GetHeight(Vec2 position);

  std::array<MapHeghtBlock, 6> _blocks;
  Vec2 _offset{0};
  float _minHeight = 0;

 private:
  const std::vector<uint8_t>& Darkness(MapHeghtBlock& block);
};

}  // namespace Velmora
