#pragma once

#include <vector>

#include "plan/road_network.h"

namespace Velmora::Plan {

// A point in the middle of a driving lane. Traffic keeps to the right.
struct LaneNode {
  Vec3 position{0};       // World position on the carriageway.
  std::vector<int> next;  // The nodes that can be driven to from here; never empty.
  int opposite = -1;      // The node across the road; -1 inside a junction.
  RoadKind kind = RoadKind::Street;
};

// The directed graph of all lanes, with curved turns through junctions. Every node can be reached from every other.
std::vector<LaneNode> BuildLaneGraph(const RoadNetwork& network);

}  // namespace Velmora::Plan
