#pragma once

#include <vector>

#include "plan/world_plan.h"

namespace Velmora::Bake {

// The ground's height sampled over the whole map, for the pictures that are drawn from it. Water counts as its bed.
class HeightGrid {
 public:
  static constexpr float kSpacing = 4;  // map units between samples

  explicit HeightGrid(const Plan::WorldPlan& plan);

  // World y at a map position, interpolated; the edge's height beyond the map.
  float At(Vec2 map) const;
  // World y per map unit along map x and y.
  Vec2 Slope(Vec2 map) const;

 private:
  float Sample(int column, int row) const;

  int _columns = 0;
  int _rows = 0;
  std::vector<float> _heights;  // row by row, from the map's bottom
};

}  // namespace Velmora::Bake
