#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

// A directed edge of the road graph.
struct GPS_Neighbours {
  int node = 0;        // index of the target in GPS_Points_Game::points
  float distance = 0;  // metres; the search never measures positions
};

// A node of the road graph, with the state of the search that last ran over it.
struct GPS_PointClass {
  int id = -1;       // equal to its index, since routes are lists of ids read back by index
  Vec3 position{0};  // world
  std::vector<GPS_Neighbours> neighbours;
  std::vector<GPS_Neighbours> oppositeNodes;  // the node across the road; only the first counts
  int parentNode = -1;                        // predecessor on the best known path; -1 none
  float parentDistance = 0;
  float weight = 2147483648.0f;  // metres from the search's start
  bool isDelSort = false;        // settled

  void resetNode();
};

// The road graph and its route search, which runs one stage at each physics step: the request only arms it, and the
// up to four shortest-path runs of a search fall on successive steps. A search hands its route, destination first, to
// OnPathFound, or an empty list when there is none.
class GPS_Points_Game : public Component {
 public:
  // A graph baked from the world plan: the island's, or another of the built-in assets.
  static std::vector<GPS_PointClass> LoadBuiltIn(std::string_view path = "map/road_graph.json");

  // World positions. Ignored while a search runs.
  void FindPath(Vec3 __start, Vec3 __stop);
  // One stage of the running search; nothing while idle.
  void Process();
  // All six stages at once; nothing when no route was chosen.
  std::optional<std::vector<int>> FindPathEditor(Vec3 __start, Vec3 __stop);

  // -1 for an empty graph.
  int FindNearestWaypoint(Vec3 pos) const;
  // End first; the end alone, of the largest length, when it cannot be reached.
  std::vector<int> FindShortestPath(int start, int end, float& distance);
  int DijkstrasAlgo(int start, int end);

  bool IsIdle() const { return isFindGPS == -1; }

  // The list stays the search's: the next search empties it.
  Event<const std::vector<int>&> OnPathFound;

  std::vector<GPS_PointClass> points;
  int isFindGPS = -1;  // the stage: -1 idle, 0..5 running
  std::vector<std::vector<int>> path;
  std::vector<int> pathResult;
  Vec3 _start{0};  // world
  Vec3 _stop{0};
  int startPoint = -1;
  int stopPoint = -1;
  int indexPath = -1;
  std::vector<float> distances;  // metres, parallel to `path`

 private:
  void Candidate(int from, int to);
  void Choose();

  // The unsettled nodes that have been reached, by weight and then index: the order of a linear minimum scan.
  std::vector<std::pair<float, int>> _open;
};

}  // namespace Velmora
