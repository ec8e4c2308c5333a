#pragma once

#include "engine/assets/model_data.h"
#include "plan/world_plan.h"

namespace Velmora::Bake {

class HeightGrid;

// The island drawn as a road map, north up: sea, shaded land, districts and their blocks, and every road by its kind.
// Each pixel is `kUnitsPerPixel` map units square; the first row is the map's top.
struct MapPicture {
  static constexpr int kUnitsPerPixel = 2;

  static ImageData Draw(const Plan::WorldPlan& plan, const HeightGrid& heights);
};

}  // namespace Velmora::Bake
