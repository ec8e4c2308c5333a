#include "navigation/map/map_heights_data.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

constexpr int kSize = MapHeightsData::kBlockSize;

// Six blocks, two across and three down, covering map x -2048..2048 and y -3072..3072; only block 0, the top left,
// has a picture, whose darkness is given row by row from its bottom.
MapHeightsData Heights(const std::function<uint8_t(int column, int row)>& darkness) {
  MapHeightsData data;
  data._offset = {2048, 3072};
  data._minHeight = 150;
  data._blocks[0]._texture = "block";
  data._blocks[0]._maxHeight = 250;
  auto pixels = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(kSize) * kSize);
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column)
      (*pixels)[static_cast<size_t>(row) * kSize + column] = darkness(column, row);
  }
  data._blocks[0].darkness = pixels;
  return data;
}

TEST(MapHeights, DarknessIsHeightBetweenTheLowestAndTheBlocksHighest) {
  MapHeightsData data = Heights([](int column, int) { return column < 10 ? 0 : column < 20 ? 255 : 128; });
  EXPECT_EQ(data.GetHeight({-2048 + 5, 3000}), 150) << "white";
  EXPECT_EQ(data.GetHeight({-2048 + 15, 3000}), 250) << "black";
  EXPECT_NEAR(data.GetHeight({-2048 + 25, 3000}), 200, 0.3f) << "mid grey";
  EXPECT_EQ(data.GetHeight({500, 3000}), 150) << "a block without a picture";
  EXPECT_EQ(data.GetHeight({-3000, 0}), 150) << "outside the grid";
  EXPECT_EQ(data.GetHeight({0, 4000}), 150);
}

TEST(MapHeights, TheTopEdgeOfABlockReadsItsTopRow) {
  MapHeightsData data = Heights([](int, int row) { return row == kSize - 1 ? 255 : 0; });
  EXPECT_EQ(data.GetHeight({-2000, 3072}), 250) << "row 2048 of 2048 would lie past the picture";
  EXPECT_EQ(data.GetHeight({-2000, 3070.5f}), 250);
  EXPECT_EQ(data.GetHeight({-2000, 3069.5f}), 150);
}

}  // namespace
}  // namespace Velmora
