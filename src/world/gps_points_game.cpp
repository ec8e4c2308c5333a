/*
 * Loads the road graph and finds routes in it with Dijkstra's algorithm. FindPath notes the two
 * positions, and Process then picks the nearest nodes, tries them and the nodes across the road
 * from them in each pairing, keeps the shortest route and reports it. Every run overwrites the
 * weights and parents stored in the nodes, so a route and its length are copied out before the
 * next run starts.
 */
#include "world/gps_points_game.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/json_vectors.h"
#include "engine/core/log.h"
#include "engine/services/built_in.h"

namespace Velmora {
namespace {

// The weight of a node not reached yet. It lies above kNoCandidate, so Choose passes over a
// destination that cannot be reached.
constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kNoCandidate = 1e9f;  // metres; a route as long is no route

// The heap's order puts the smallest weight first, and of equal weights the lowest index.
constexpr auto kLater = [](const std::pair<float, int>& a, const std::pair<float, int>& b) { return a > b; };

}  // namespace

void GPS_PointClass::resetNode() {
  weight = kLargest;
  parentNode = -1;
}

std::vector<GPS_PointClass> GPS_Points_Game::LoadBuiltIn(std::string_view path) {
  const auto json = nlohmann::json::parse(BuiltIn::Read(path));
  const auto& list = json.at("points");
  std::vector<GPS_PointClass> nodes(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& entry = list[i];
    GPS_PointClass& node = nodes[i];
    node.id = static_cast<int>(i);
    node.position = ReadVec3(entry.at("position"));
    for (const auto& edge : entry.at("neighbours")) {
      const int target = edge.at(0).get<int>();
      // The search indexes points with the target unchecked, so a bad one has to stop the loading
      // here. An opposite node out of range only means that there is none.
      if (target < 0 || static_cast<size_t>(target) >= list.size()) throw std::runtime_error("road graph: bad edge");
      node.neighbours.push_back({target, edge.at(1).get<float>()});
    }
    const int opposite = entry.at("opposite").get<int>();
    if (opposite >= 0 && static_cast<size_t>(opposite) < list.size()) node.oppositeNodes.push_back({opposite, 0});
  }
  return nodes;
}

void GPS_Points_Game::FindPath(Vec3 __start, Vec3 __stop) {
  if (isFindGPS != -1) return;
  _start = __start;
  _stop = __stop;
  startPoint = -1;
  stopPoint = -1;
  isFindGPS = 0;
}

// Adds to both lists at once, so that an index means the same candidate in path and distances.
void GPS_Points_Game::Candidate(int from, int to) {
  float length = 0;
  path.push_back(FindShortestPath(from, to, length));
  distances.push_back(length);
}

void GPS_Points_Game::Choose() {
  float best = kNoCandidate;
  indexPath = -1;
  for (size_t i = 0; i < distances.size(); ++i) {
    // Strictly less, so the earlier candidate wins a tie: lengths of 820, 790 and 790 give index
    // 1. If none is below kNoCandidate, indexPath stays -1.
    if (distances[i] < best) {
      best = distances[i];
      indexPath = static_cast<int>(i);
    }
  }
}

void GPS_Points_Game::Process() {
  const auto opposite = [&](int node) {
    const auto& across = points[node].oppositeNodes;
    return across.empty() ? -1 : across.front().node;
  };
  switch (isFindGPS) {
    case 0:
      // The lists are emptied, not freed, so that the next search reuses them.
      for (auto& candidate : path) candidate.clear();
      path.clear();
      distances.clear();
      indexPath = -1;
      startPoint = FindNearestWaypoint(_start);
      stopPoint = FindNearestWaypoint(_stop);
      // An empty graph ends here: the stage goes back to idle, and FindPath accepts a new request.
      if (startPoint == -1 || stopPoint == -1) {
        Log::Error("startPoint({}) == -1 || stopPoint({}) == -1", startPoint, stopPoint);
        isFindGPS = -1;
        return;
      }
      break;
    case 1: Candidate(startPoint, stopPoint); break;
    case 2:
      // Without a node across the road the candidate is left out, but the stage still passes, so a
      // search takes the same number of steps either way.
      if (opposite(stopPoint) >= 0) Candidate(startPoint, opposite(stopPoint));
      break;
    case 3:
      if (opposite(startPoint) >= 0) Candidate(opposite(startPoint), stopPoint);
      break;
    case 4:
      if (opposite(startPoint) >= 0 && opposite(stopPoint) >= 0) Candidate(opposite(startPoint), opposite(stopPoint));
      Choose();
      break;
    case 5:
      // Idle is set before the event is raised, so that a subscriber can ask for the next route
      // from within its handler.
      isFindGPS = -1;
      if (indexPath == -1) {
        OnPathFound(std::vector<int>());
        return;
      }
      pathResult = path[indexPath];
      for (size_t i = 0; i < path.size(); ++i) {
        if (static_cast<int>(i) != indexPath) path[i].clear();
      }
      OnPathFound(pathResult);
      return;
    default: return;
  }
  ++isFindGPS;
}

std::optional<std::vector<int>> GPS_Points_Game::FindPathEditor(Vec3 __start, Vec3 __stop) {
  // A running search is left to finish first, since it shares the nodes' state.
  if (isFindGPS != -1) return std::nullopt;
  std::optional<std::vector<int>> found;
  Tracked owner;
  OnPathFound.Subscribe(&owner, [&](const std::vector<int>& route) {
    if (!route.empty()) found = route;
  });
  FindPath(__start, __stop);
  // Six calls cover stages 0 to 5. The loop ends sooner when stage 0 finds no node and goes idle.
  for (int stage = 0; stage < 6 && isFindGPS != -1; ++stage) Process();
  if (!found) Log::Info("no");
  return found;
}

int GPS_Points_Game::FindNearestWaypoint(Vec3 pos) const {
  int nearest = -1;
  float best = kNoCandidate;
  for (size_t i = 0; i < points.size(); ++i) {
    const float distance = Distance(points[i].position, pos);
    if (distance < best) {
      best = distance;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

std::vector<int> GPS_Points_Game::FindShortestPath(int start, int end, float& distance) {
  DijkstrasAlgo(start, end);
  std::vector<int> route;
  if (end < 0 || static_cast<size_t>(end) >= points.size()) {
    distance = kLargest;
    return route;
  }
  // Follows the parents back from the end until the start, whose parent is -1. A way from 3 over 7
  // to 9 gives 9, 7, 3.
  for (int node = end; node != -1; node = points[node].parentNode) route.push_back(points[node].id);
  distance = points[end].weight;
  return route;
}

// Leaves its result in the nodes' weight and parentNode; the return value is just the end passed
// in. Edge lengths must not be negative, since a settled node is never looked at again. It stops
// once the end is settled, so weights of unsettled nodes may not be final.
int GPS_Points_Game::DijkstrasAlgo(int start, int end) {
  if (points.empty()) return end;
  if (start < 0 || end < 0 || static_cast<size_t>(std::max(start, end)) >= points.size()) return end;
  for (GPS_PointClass& node : points) {
    node.weight = kLargest;
    node.parentNode = -1;
    node.isDelSort = false;
  }
  points[start].weight = 0;
  size_t count = points.size();
  // A heap in place of the scan over all nodes: it yields the same node at each step, in a fraction of the time.
  _open.clear();
  _open.emplace_back(0.0f, start);
  while (!points[end].isDelSort && count > 0) {
    int picked = -1;
    while (!_open.empty()) {
      std::ranges::pop_heap(_open, kLater);
      const auto [weight, node] = _open.back();
      _open.pop_back();
      // A node that is reached again by a shorter way gets a second entry, and the old one stays
      // in the heap. With entries of 50 and 30 for one node, 30 settles it and 50 is dropped
      // later. The exact comparison works because the entry holds the very value stored in the
      // node.
      if (!points[node].isDelSort && weight == points[node].weight) {
        picked = node;
        break;
      }
    }
    // The heap ran empty before the end was settled, so no way leads there and its weight stays at
    // kLargest.
    if (picked == -1) {
      Log::Error("minId == -1. countPointsDel = {}", count);
      break;
    }
    GPS_PointClass& settled = points[picked];
    settled.isDelSort = true;
    --count;
    for (const GPS_Neighbours& edge : settled.neighbours) {
      GPS_PointClass& target = points[edge.node];
      if (target.isDelSort) continue;
      const float candidate = settled.weight + edge.distance;
      if (candidate < target.weight) {
        target.weight = candidate;
        target.parentNode = picked;
        target.parentDistance = edge.distance;
        _open.emplace_back(candidate, edge.node);
        std::ranges::push_heap(_open, kLater);
      }
    }
  }
  return end;
}

}  // namespace Velmora
