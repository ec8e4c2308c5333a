/*
 * Samples the plan's height at every grid point up front, then answers map positions by blending
 * the four samples around them. The grid is complete when the constructor returns and isn't
 * written again. At reads through Sample, which clamps indices, and Slope takes differences of At.
 */
#include "bake/road_map/height_grid.h"

#include <future>

#include "bake/road_map/map_frame.h"

namespace Velmora::Bake {
namespace {

constexpr int kWorkers = 3;

}  // namespace

HeightGrid::HeightGrid(const Plan::WorldPlan& plan) {
  const Vec2 extent = MapFrame::kMax - MapFrame::kMin;
  // The extra one puts a sample on the far edge: 4224 / 4 + 1 = 1057 columns.
  _columns = static_cast<int>(extent.x / kSpacing) + 1;
  _rows = static_cast<int>(extent.y / kSpacing) + 1;
  _heights.resize(static_cast<size_t>(_columns) * _rows);
  std::vector<std::future<void>> workers;
  for (int worker = 0; worker < kWorkers; ++worker) {
    workers.push_back(std::async(std::launch::async, [&, worker] {
      // Interleaved rows keep the workers' writes apart without a lock; plan.Height must bear
      // concurrent calls.
      for (int row = worker; row < _rows; row += kWorkers) {
        for (int column = 0; column < _columns; ++column) {
          const Vec2 map = MapFrame::kMin + Vec2(column, row) * kSpacing;
          _heights[static_cast<size_t>(row) * _columns + column] = plan.Height(MapFrame::ToWorld(map));
        }
      }
    }));
  }
  for (auto& worker : workers) worker.get();
}

float HeightGrid::Sample(int column, int row) const {
  column = std::clamp(column, 0, _columns - 1);
  row = std::clamp(row, 0, _rows - 1);
  return _heights[static_cast<size_t>(row) * _columns + column];
}

float HeightGrid::At(Vec2 map) const {
  const Vec2 place = (map - MapFrame::kMin) / kSpacing;
  // Floor rather than a plain cast, which would round positions below kMin towards zero and leave
  // t negative.
  const Vec2 cell = glm::floor(place);
  const Vec2 t = place - cell;
  const int column = static_cast<int>(cell.x);
  const int row = static_cast<int>(cell.y);
  const float bottom = glm::mix(Sample(column, row), Sample(column + 1, row), t.x);
  const float top = glm::mix(Sample(column, row + 1), Sample(column + 1, row + 1), t.x);
  return glm::mix(bottom, top, t.y);
}

Vec2 HeightGrid::Slope(Vec2 map) const {
  constexpr float kStep = kSpacing;
  return {(At(map + Vec2(kStep, 0)) - At(map - Vec2(kStep, 0))) / (2 * kStep),
          (At(map + Vec2(0, kStep)) - At(map - Vec2(0, kStep))) / (2 * kStep)};
}

}  // namespace Velmora::Bake
