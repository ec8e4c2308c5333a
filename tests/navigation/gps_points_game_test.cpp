/*
 * Checks the road route search on small made-up graphs and then on the island's own graph.
 * FindPath starts a search, Process advances it by one step until IsIdle, and OnPathFound hands
 * over the route, which the fixture collects in `handed`. Routes list the destination first. Where
 * a node has an opposite one, up to four pairs of start and end compete, and `distances` and
 * `indexPath` show the candidates and the winner. A separate Dijkstra serves as the reference for
 * the island.
 */
#include "world/gps_points_game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <queue>

#include "engine/core/json_vectors.h"
#include "engine/core/random.h"
#include "engine/services/built_in.h"
#include "support/scene_test.h"

namespace Velmora {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();

struct Search : SceneTest {
  GPS_Points_Game& graph = Object::Create("Graph").Add<GPS_Points_Game>();
  std::vector<std::vector<int>> handed;
  int steps = 0;

  Search() {
    graph.OnPathFound.Subscribe(this, [this](const std::vector<int>& route) { handed.push_back(route); });
  }

  // Nodes on the x axis, 10 m apart, by the edges given; `opposite` pairs a node with another.
  void Line(int count, const std::vector<std::pair<int, int>>& edges,
            const std::vector<std::pair<int, int>>& opposite = {}) {
    // Ids equal indices, and each edge goes one way only: {0, 1} lets the search go from 0 to 1
    // but not back. The pairs in `opposite` are one-way too, so tests list both directions.
    graph.points.clear();
    for (int i = 0; i < count; ++i) graph.points.push_back({.id = i, .position = {10.0f * i, 0, 0}});
    for (const auto& [from, to] : edges) {
      graph.points[from].neighbours.push_back({to, Distance(graph.points[from].position, graph.points[to].position)});
    }
    for (const auto& [a, b] : opposite) graph.points[a].oppositeNodes.push_back({b, 0});
  }

  // Runs the search step by step; the number of steps until the hand-over.
  int Run(Vec3 from, Vec3 to) {
    // A request that starts nothing leaves the graph idle, so the loop is skipped and the count is
    // 0.
    graph.FindPath(from, to);
    int count = 0;
    while (!graph.IsIdle()) {
      graph.Process();
      ++count;
    }
    return count;
  }
};

TEST_F(Search, TakesSixStepsAndHandsOverTheRouteDestinationFirst) {
  Line(4, {{0, 1}, {1, 2}, {2, 3}});
  EXPECT_EQ(Run({0, 0, 0}, {31, 0, 0}), 6) << "stages 2 to 4 pass without work but still take their step";
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(graph.distances, std::vector<float>{30}) << "one candidate without opposite nodes";

  // x = 1 and x = 2 are both nearest to node 0 at x = 0, so the route is that single node with
  // length 0.
  Run({1, 0, 0}, {2, 0, 0});
  EXPECT_EQ(handed.back(), std::vector<int>{0}) << "both ends nearest to one node";
  EXPECT_EQ(graph.distances, std::vector<float>{0});
}

TEST_F(Search, TheShortestCandidateWinsAndTheEarlierOfEquals) {
  // Two carriageways, 0-1-2 and across them 3-4-5, joined at their ends: the four candidates are 20, 50, 50 and 20.
  Line(6, {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {2, 5}, {5, 2}}, {{0, 3}, {3, 0}, {2, 5}, {5, 2}});
  // The nodes all lie on one line, so crossing between 2 (x = 20) and 5 (x = 50) costs 30. Going
  // 0-1-2 is 20, and adding the crossing makes 50; 3-4-5 is likewise 20, or 50 with the crossing.
  Run({0, 0, 0}, {20, 0, 0});
  ASSERT_EQ(graph.distances.size(), 4u);
  EXPECT_EQ(graph.distances, (std::vector<float>{20, 50, 50, 20}));
  EXPECT_EQ(graph.indexPath, 0) << "stage 4's route is as long as stage 1's: the earlier wins";
  EXPECT_EQ(handed.back(), (std::vector<int>{2, 1, 0}));
}

TEST_F(Search, ARequestWhileOneRunsIsIgnored) {
  Line(5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}});
  graph.FindPath({0, 0, 0}, {40, 0, 0});
  graph.Process();
  // The first search is still under way here. Had this request replaced it, the route would begin
  // with node 1 instead of 4.
  graph.FindPath({0, 0, 0}, {10, 0, 0});
  while (!graph.IsIdle()) graph.Process();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].front(), 4);
}

TEST_F(Search, AnUnreachableDestinationHandsOverAnEmptyRoute) {
  // Both edges lead back towards node 0, so nothing leaves the start. The hand-over still takes
  // place, with an empty route, so listeners must be ready for one.
  Line(3, {{1, 0}, {2, 1}});
  Run({0, 0, 0}, {20, 0, 0});
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_TRUE(handed[0].empty());
  EXPECT_EQ(graph.distances, std::vector<float>{kLargest});
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"minId == -1. countPointsDel = 2"});
  EXPECT_EQ(graph.FindPathEditor({0, 0, 0}, {20, 0, 0}), std::nullopt);
  TakeErrors();
}

TEST_F(Search, AnEmptyGraphHandsOverNothing) {
  Run({0, 0, 0}, {1, 0, 0});
  // Unlike an unreachable destination, a graph without nodes ends the request before any
  // hand-over.
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"startPoint(-1) == -1 || stopPoint(-1) == -1"});
}

TEST_F(Search, TheNearestNodeIsTheLowestIndexOfEquals) {
  Line(3, {});
  // x = 5 is 5 m from both node 0 and node 1, so the lower index wins; x = 16 is 4 m from node 2
  // and 6 m from node 1.
  EXPECT_EQ(graph.FindNearestWaypoint({5, 0, 0}), 0);
  EXPECT_EQ(graph.FindNearestWaypoint({16, 0, 0}), 2);
  EXPECT_EQ(graph.FindNearestWaypoint({2e9f, 0, 0}), -1) << "a node 1e9 away or more is never chosen";
}

// A plain Dijkstra over a priority queue: the shortest distances from a node to all others.
std::vector<float> Reference(const std::vector<GPS_PointClass>& points, int start, std::vector<int>& parent) {
  std::vector<float> weight(points.size(), kLargest);
  std::vector<bool> settled(points.size());
  parent.assign(points.size(), -1);
  weight[start] = 0;
  std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> open;
  open.emplace(0.0f, start);
  while (!open.empty()) {
    const int best = open.top().second;
    open.pop();
    // A node is queued again whenever its distance improves, so older, longer entries remain in
    // the queue and are dropped here.
    if (settled[best]) continue;
    settled[best] = true;
    for (const GPS_Neighbours& edge : points[best].neighbours) {
      // The strict comparison keeps the first parent found when two ways are equally long.
      if (!settled[edge.node] && weight[best] + edge.distance < weight[edge.node]) {
        weight[edge.node] = weight[best] + edge.distance;
        parent[edge.node] = best;
        open.emplace(weight[edge.node], edge.node);
      }
    }
  }
  return weight;
}

TEST_F(Search, MatchesAPlainShortestPathOnTheIsland) {
  graph.points = GPS_Points_Game::LoadBuiltIn();
  ASSERT_GT(graph.points.size(), 1000u);
  // The fixed seed makes each run try the same pairs, so a failing trial number can be repeated.
  Rng random(7);
  double slowest = 0;
  for (int trial = 0; trial < 40; ++trial) {
    const int from = random.Range(0, static_cast<int>(graph.points.size()));
    const int to = random.Range(0, static_cast<int>(graph.points.size()));
    graph.FindPath(graph.points[from].position, graph.points[to].position);
    while (!graph.IsIdle()) {
      const auto began = std::chrono::steady_clock::now();
      graph.Process();
      slowest = std::max(slowest,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    ASSERT_FALSE(handed.back().empty());

    // The reference's best of the four ways between the two nodes and their opposites.
    const auto across = [&](int node) {
      // -1 stands for a node without an opposite one and is skipped by the loops below.
      return graph.points[node].oppositeNodes.empty() ? -1 : graph.points[node].oppositeNodes[0].node;
    };
    float best = kLargest;
    std::vector<int> route;
    for (const int start : {from, across(from)}) {
      if (start < 0) continue;
      std::vector<int> parent;
      const std::vector<float> weight = Reference(graph.points, start, parent);
      for (const int end : {to, across(to)}) {
        // Using >= keeps the earlier of equal candidates, the same rule the search follows, and
        // also drops ends that cannot be reached, whose weight equals the initial `best`.
        if (end < 0 || weight[end] >= best) continue;
        best = weight[end];
        route.clear();
        // Following parents from the end gives the destination first, the order of the handed-over
        // route, so the two can be compared directly.
        for (int node = end; node != -1; node = parent[node]) route.push_back(node);
      }
    }
    EXPECT_NEAR(graph.distances[graph.indexPath], best, 0.01f) << "trial " << trial;
    EXPECT_EQ(handed.back(), route) << "trial " << trial;
  }
  // The slowest step is only printed; no limit is checked, so a slow machine cannot fail the test.
  std::printf("The slowest stage of a route search across the island took %.3f ms over %zu nodes.\n", slowest,
              graph.points.size());
}

TEST_F(Search, EveryNamedPlaceCanBeReachedFromEveryOther) {
  graph.points = GPS_Points_Game::LoadBuiltIn();
  const auto places = nlohmann::json::parse(BuiltIn::Read("map/places.json"));
  std::vector<std::pair<std::string, Vec3>> named;
  for (const char* list : {"places", "districts"}) {
    for (const auto& place : places.at(list)) named.emplace_back(place.at("id"), ReadVec3(place.at("position")));
  }
  // Without this, an almost empty list of places would let the loops pass while proving little.
  ASSERT_GT(named.size(), 20u);
  for (const auto& [fromName, from] : named) {
    // Edges are one-way, so a route from one place to another says nothing about the way back, and
    // both orders are tried.
    for (const auto& [toName, to] : named) {
      EXPECT_TRUE(graph.FindPathEditor(from, to).has_value()) << fromName << " to " << toName;
    }
  }
}

}  // namespace
}  // namespace Velmora
