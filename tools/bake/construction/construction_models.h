#pragma once

#include <utility>
#include <vector>

#include "bake/kit/solid_model.h"

namespace Velmora::Bake {

// The building's models: one after each stage begun, from the bare ground to the finished lodge.
inline constexpr int kConstructionModels = 6;

// A model of the construction as it is drawn: what the sun lights, what glows, and the solid boxes. Metres; the
// origin is the middle of the building's plan, and +z is its front.
using ConstructionModel = SolidModel;

// The building once `stages` stages are done: 0 the marked-out ground, the last the finished lodge.
ConstructionModel BuildingAfter(int stages);
// What stands around the building while it goes up: the scaffold, the crane, the fence, the cabin and the stores.
ConstructionModel SiteWorks();
// A barrier across a road that is not open yet, 10 m wide, with its sign and cones; +z faces the traffic.
ConstructionModel RoadClosure();
// Two posts and a board, whose face (+z) carries the progress panel 2.3 m up.
ConstructionModel ProgressBoard();

}  // namespace Velmora::Bake
