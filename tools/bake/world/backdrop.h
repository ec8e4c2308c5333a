#pragma once

#include "engine/assets/model_data.h"
#include "plan/world_plan.h"

namespace Velmora::Bake {

// The whole island in a few thousand triangles, seen through the haze beyond the draw distance. Its origin is the
// world's.
ModelData BuildBackdrop(const Plan::WorldPlan& plan);

}  // namespace Velmora::Bake
