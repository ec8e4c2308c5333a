#pragma once

#include "plan/road_network.h"

namespace Velmora::Plan {

// Fills in a road's sections from `start` to `end`: a smooth curve by its control points that follows the relief
// as closely as a gentle grade allows, and is level at both ends.
void LayCourse(Road& road, const RoadSection& start, const RoadSection& end, const Relief& relief);

}  // namespace Velmora::Plan
