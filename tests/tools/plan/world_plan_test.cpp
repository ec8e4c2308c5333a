/*
 * Checks that the starter island can be driven and built on: the slopes and crests of its roads,
 * the lane graph, and the plots. The lane test builds its graph from the roads and follows it both
 * ways with CountReached. A last test makes sure that a failed load names the file it wanted.
 */
#include "plan/world_plan.h"

#include <gmock/gmock.h>

#include "plan/lane_graph.h"

namespace Velmora::Plan {
namespace {

const WorldPlan& Island() { return WorldPlan::Starter(); }

// Counts the nodes that can be reached from node 0, itself included. A node is put on the open
// list only when it is new to the set, so loops in the graph come to an end. There must be a node
// 0.
size_t CountReached(const std::vector<std::vector<int>>& edges) {
  std::set reached{0};
  for (std::vector open{0}; !open.empty();) {
    const int node = open.back();
    open.pop_back();
    for (const int next : edges[node]) {
      if (reached.insert(next).second) open.push_back(next);
    }
  }
  return reached.size();
}

TEST(WorldPlan, HighwaysCanBeDrivenAt200KilometresAnHour) {
  // 200 km/h is 55.6 m/s.
  constexpr float kSpeed = 200 / 3.6f;
  for (const Road& road : Island().roads.Roads()) {
    float steepest = 0;
    float sharpestCrest = 0;
    // The first and last sections are left out as centres, since a bend needs a neighbour on both
    // sides.
    for (size_t i = 1; i + 1 < road.sections.size(); ++i) {
      const float before = road.sections[i].centre.y - road.sections[i - 1].centre.y;
      const float after = road.sections[i + 1].centre.y - road.sections[i].centre.y;
      steepest = std::max(steepest, std::abs(after) / road.spacing);
      // The change between two rises, divided by the spacing squared, is the vertical curvature.
      // Times the speed squared it gives the acceleration felt: at 55.6 m/s the limit of 4.5
      // allows a curvature of about 4.5 / 3086 = 0.00146.
      sharpestCrest = std::max(sharpestCrest, std::abs(after - before) / Square(road.spacing));
    }
    SCOPED_TRACE(Island().roads.Junctions()[road.from].id);
    EXPECT_LT(steepest, 0.09);
    EXPECT_LT(sharpestCrest * Square(kSpeed), 4.5) << "m/s² up or down";
  }
}

TEST(WorldPlan, EveryLaneLeadsToEveryOtherAndKeepsToTheRight) {
  const std::vector<LaneNode> nodes = BuildLaneGraph(Island().roads);
  std::vector<std::vector<int>> forward(nodes.size());
  std::vector<std::vector<int>> backward(nodes.size());
  for (int i = 0; i < std::ssize(nodes); ++i) {
    const LaneNode& node = nodes[i];
    forward[i] = node.next;
    for (const int next : node.next) backward[next].push_back(i);
    // The side is tested only where the direction of travel is clear: the lane has an opposite,
    // and exactly one way on that does not turn back into it.
    if (node.opposite < 0 || node.next.size() != 1 || node.next[0] == node.opposite) continue;
    const Vec2 right = RightOf(Flat(nodes[node.next[0]].position - node.position));
    // The vector from the opposite lane to this one must point to the right of the direction of
    // travel.
    ASSERT_GT(glm::dot(right, Flat(node.position - nodes[node.opposite].position)), 0) << i;
  }
  // If node 0 reaches all nodes, and all nodes reach node 0, then any lane leads to any other by
  // way of node 0. The second half is the same search over reversed edges.
  EXPECT_EQ(CountReached(forward), nodes.size());
  EXPECT_EQ(CountReached(backward), nodes.size());
}

TEST(WorldPlan, FiftyPlotsOrSoAreLevelAndDry) {
  int plots = 0;
  for (const Place& place : Island().places) {
    if (place.kind != PlaceKind::Plot) continue;
    ++plots;
    const Vec2 half = place.ground.halfSize;
    // The four corners in the plot's own frame, which At turns into points on the map.
    for (const Vec2& corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
      EXPECT_NEAR(Island().Height(place.ground.At(corner.x, corner.y)), place.position.y, 1.2) << place.id;
    }
    EXPECT_GT(place.position.y, Island().relief.SeaLevel() + 1) << place.id;
  }
  EXPECT_GE(plots, 48);
}

TEST(WorldPlan, AMissingFileIsNamed) {
  EXPECT_THAT([] { WorldPlan::Load("/nowhere"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("island.json")));
}

}  // namespace
}  // namespace Velmora::Plan
