/*
 * Turns each road into two chains of lane nodes, one each way, then joins the chains at the
 * junctions with curved turns. Nodes sit in one vector and refer to each other by index, so the
 * chains of all roads are made before the first turn. The network must have been laid, as sections
 * and mouths are read here.
 */
#include "plan/lane_graph.h"

#include <algorithm>

namespace Velmora::Plan {
namespace {

constexpr float kNodeSpacing = 20;
constexpr int kNodesPerTurn = 3;
constexpr float kStraightCosine = 0.95f;

// The two lanes of a road, interleaved: even nodes run toward its end, odd ones back.
struct LanePair {
  int first;
  int last;  // The last even node.

  // Seen from a road's end, the odd chain leads away, and it starts at `last + 1`.
  int Leaving(const Arm& arm) const { return arm.isStart ? first : last + 1; }
  int Arriving(const Arm& arm) const { return arm.isStart ? first + 1 : last; }
};

LanePair AddLanes(std::vector<LaneNode>& nodes, const Road& road) {
  const int first = static_cast<int>(nodes.size());
  // A road of 50 m gets 3 steps of 16.7 m, thus 8 nodes; a very short one still gets a single
  // step.
  const int steps = std::max(1, static_cast<int>(std::lround(road.Length() / kNodeSpacing)));
  const float offset = ProfileOf(road.kind).laneOffset;
  for (int step = 0; step <= steps; ++step) {
    const RoadSection section = road.SectionAt(road.Length() * static_cast<float>(step) / static_cast<float>(steps));
    const int index = first + 2 * step;
    nodes.push_back({section.At(offset), {}, index + 1, road.kind});
    nodes.push_back({section.At(-offset), {}, index, road.kind});
    // The end of each chain gets no successor here: the turns at the junctions supply it.
    if (step < steps) nodes[index].next.push_back(index + 2);
    if (step > 0) nodes[index + 1].next.push_back(index - 1);
  }
  return {first, first + 2 * steps};
}

void AddTurn(std::vector<LaneNode>& nodes, int from, Vec2 arriving, int to, Vec2 leaving) {
  const Vec3 start = nodes[from].position;
  const Vec3 end = nodes[to].position;
  // Lanes that run nearly parallel, the same way or opposite, have no useful crossing point and
  // are joined directly.
  if (std::abs(glm::dot(arriving, leaving)) < kStraightCosine) {
    const Vec3 corner = AtHeight(Meeting(Flat(start), arriving, Flat(end), leaving), start.y);
    for (int i = 1; i <= kNodesPerTurn; ++i) {
      const int index = static_cast<int>(nodes.size());
      nodes.push_back(
          {Bezier(start, corner, end, static_cast<float>(i) / (kNodesPerTurn + 1)), {}, -1, nodes[to].kind});
      nodes[from].next.push_back(index);
      from = index;
    }
  }
  nodes[from].next.push_back(to);
}

}  // namespace

std::vector<LaneNode> BuildLaneGraph(const RoadNetwork& network) {
  std::vector<LaneNode> nodes;
  std::vector<LanePair> lanes;
  for (const Road& road : network.Roads()) lanes.push_back(AddLanes(nodes, road));
  for (const Junction& junction : network.Junctions()) {
    for (const Arm& in : junction.arms) {
      for (const Arm& out : junction.arms) {
        const bool turnsBack = &in == &out;
        // Turning back is allowed only at a dead end, where there is no other way on.
        if (turnsBack && junction.arms.size() > 1) continue;
        // A mouth faces away from its junction, so arriving traffic heads the opposite way.
        AddTurn(nodes, lanes[in.road].Arriving(in), -in.mouth.forward, lanes[out.road].Leaving(out), out.mouth.forward);
      }
    }
  }
  return nodes;
}

}  // namespace Velmora::Plan
