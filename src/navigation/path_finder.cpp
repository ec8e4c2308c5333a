/*
 * Runs Dijkstra's search over hand-linked nodes and shows the result as a chain of stretched
 * cubes. NextFind drives it: the search leaves a weight and a parent in each listed node,
 * findShortestPath follows the parents back from the end, and blocks are then laid between
 * successive points. The start and the end must both be in nodes, as only listed nodes are reset
 * and visited.
 */
#include "navigation/path_finder.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Velmora {
namespace {

constexpr float kUnreached = 2147483648.0f;

// A cube one metre on a side, about its middle.
std::shared_ptr<Mesh> UnitCube() {
  static const std::shared_ptr<Mesh> cube = [] {
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.0f, 1.0f}) {
        Vec3 normal(0);
        normal[axis] = side;
        Vec3 u(0), v(0);
        u[(axis + 1) % 3] = 1;
        v[(axis + 2) % 3] = 1;
        // Swapping the axes on the negative sides keeps the winding of all six faces the same when
        // seen from outside.
        if (side < 0) std::swap(u, v);
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
          mesh.positions.push_back((normal + u * corner.x + v * corner.y) * 0.5f);
          mesh.normals.push_back(normal);
        }
        for (const uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + index);
      }
    }
    mesh.parts.push_back({0, static_cast<uint32_t>(mesh.indices.size()), 0});
    return Mesh::Create(std::move(mesh));
  }();
  return cube;
}

}  // namespace

void PathNode::resetNode() {
  weight = kUnreached;
  parentNode = nullptr;
}

void FinderPath::NextFind() {
  // Returning here leaves the previous path and its blocks in place.
  if (!startNode || !finishNode) return;
  paths = findShortestPath(*startNode, *finishNode);
  for (const Ref<Object>& block : blocks) {
    if (block) Destroy(*block);
  }
  blocks.clear();
  for (size_t i = 1; i < paths.size(); ++i) {
    const Vec3 from = paths[i - 1]->Position();
    const Vec3 to = paths[i]->Position();
    Object& block = Object::Create("PathBlock");
    block.SetPosition((from + to) * 0.5f);
    // The cube is one unit long, so its z scale is its length: nodes 6 metres apart get a block 6
    // long, centred 3 from each.
    block.SetLocalScale({1, 1, Distance(from, to)});
    // Two nodes at one place give no direction to look in.
    if (Distance(from, to) > 0) block.LookAt(to);
    block.Add<MeshRenderer>(UnitCube(), Material::Create(Shader::Lit));
    blocks.emplace_back(block);
  }
}

std::vector<Ref<Object>> FinderPath::findShortestPath(PathNode& start, PathNode& end) {
  DijkstrasAlgo(start, end);
  std::vector<Ref<Object>> path;
  // The start's parent is null after the reset, which ends the walk; an end that was not reached
  // has none either.
  for (PathNode* node = &end; node; node = node->parentNode ? &*node->parentNode : nullptr) {
    path.emplace_back(node->GetObject());
  }
  return path;
}

PathNode& FinderPath::DijkstrasAlgo(PathNode& start, PathNode& end) {
  const double began = Time::Real();
  std::vector<PathNode*> work;
  for (const Ref<PathNode>& node : nodes) {
    if (!node) continue;
    node->resetNode();
    work.push_back(&*node);
  }
  start.weight = 0;
  while (!work.empty()) {
    // Weights change in each round, so the list is sorted again to bring the nearest unsettled
    // node to the front; equal weights keep their order.
    std::ranges::stable_sort(work, {}, &PathNode::weight);
    PathNode& current = *work.front();
    work.erase(work.begin());
    for (const Ref<PathNode>& neighbour : current.neighbourNode) {
      // A node taken from the list is settled: distances are not negative, so no later route to it
      // can be shorter.
      if (!neighbour || std::ranges::find(work, &*neighbour) == work.end()) continue;
      const float candidate =
          Distance(current.GetObject().Position(), neighbour->GetObject().Position()) + current.weight;
      // With links A to B of 3, B to C of 4 and A to C of 10, C first gets 10 from A, then 7 with
      // B as its parent. An unreached node passes nothing on, since its candidates are never below
      // kUnreached.
      if (candidate < neighbour->weight) {
        neighbour->weight = candidate;
        neighbour->parentNode = current;
      }
    }
  }
  Log::Info("{}", Time::Real() - began);
  return end;
}

}  // namespace Velmora
