#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

// A hand-placed node of a design-time path, linked to its neighbours by hand. Independent of the road graph.
class PathNode : public Component {
 public:
  void resetNode();
  void setParentNode(PathNode* node) { parentNode = node; }
  void setWeight(float value) { weight = value; }
  void addNeighbourNode(PathNode& node) { neighbourNode.emplace_back(node); }
  const std::vector<Ref<PathNode>>& getNeighbourNode() const { return neighbourNode; }
  float getWeight() const { return weight; }
  Ref<PathNode> getParentNode() const { return parentNode; }

  float weight = 2147483648.0f;  // metres from the start
  Ref<PathNode> parentNode;
  std::vector<Ref<PathNode>> neighbourNode;  // directed links
  bool walkNode = false;

 private:
  void OnStart() override { resetNode(); }
};

// A design-time tool: the shortest path between two chosen nodes, laid out as blocks along it. Started by hand.
class FinderPath : public Component {
 public:
  // Nothing unless both ends are set.
  void NextFind();
  // End first; the end alone when no link reaches it.
  std::vector<Ref<Object>> findShortestPath(PathNode& start, PathNode& end);
  PathNode& DijkstrasAlgo(PathNode& start, PathNode& end);

  Ref<PathNode> startNode;
  Ref<PathNode> finishNode;
  std::vector<Ref<Object>> paths;  // the last path found
  std::vector<Ref<PathNode>> nodes;
  std::vector<Ref<Object>> blocks;  // laid along the last path
};

}  // namespace Velmora
