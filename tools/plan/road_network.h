#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "plan/geometry.h"

namespace Velmora::Plan {

class Relief;

inline constexpr float kKerbHeight = 0.12f;

enum class RoadKind { Avenue, Street, Highway };

// The cross-section of a kind of road, in metres.
struct RoadProfile {
  float halfWidth;   // Centre line to kerb.
  float side;        // Width of the pavement or the shoulder.
  float laneOffset;  // Centre line to the middle of the driving lane.
  bool paved;        // Has kerbs and pavements.

  float Outer() const { return halfWidth + side; }
};

const RoadProfile& ProfileOf(RoadKind kind);

// A cut across a road.
struct RoadSection {
  Vec3 centre{0};   // World position on the carriageway.
  Vec2 forward{0};  // Toward the road's `to` end.

  Vec3 At(float right, float up = 0) const { return centre + AtHeight(RightOf(forward) * right, up); }
  RoadSection Reversed() const { return {centre, -forward}; }
};

// A two-way road between two junctions.
struct Road {
  RoadKind kind = RoadKind::Street;
  int from = 0;
  int to = 0;
  std::vector<Vec2> via;  // Control points of its curve.
  // What must be done before it can be driven, such as "construction"; empty for a road that is always open.
  std::string opensWith;
  // Evenly spaced, from the edge of one junction to the edge of the other.
  std::vector<RoadSection> sections;
  float spacing = 0;  // Metres between sections.

  float Length() const { return spacing * static_cast<float>(sections.size() - 1); }
  RoadSection SectionAt(float metres) const;
};

// A road's end at a junction.
struct Arm {
  int road = 0;
  bool isStart = false;
  RoadSection mouth;  // Where the road begins, facing away from the junction.
};

// A level place where roads meet or end.
struct Junction {
  std::string id;
  Vec3 position{0};
  std::vector<Arm> arms;  // Clockwise, seen from above.
};

// How a point lies to one road.
struct RoadContact {
  int road = 0;
  float clearance = 0;  // Metres outside the pavement or shoulder; negative on it.
  float level = 0;      // World y of the carriageway at its nearest point.
};

// All roads and junctions. Add them, then `Lay` them over the relief.
class RoadNetwork {
 public:
  static constexpr float kReach = 110;  // Metres within which `ContactsAt` finds a road.

  int AddJunction(std::string id, Vec3 position);
  void AddRoad(RoadKind kind, int from, int to, std::vector<Vec2> via = {}, std::string opensWith = {});
  // Throws when there is no such junction.
  int FindJunction(const std::string& id) const;
  // Gives every road its sections: smooth curves, with grades and crests that can be driven fast.
  void Lay(const Relief& relief);
  // The same junctions and roads, laid anew, without the roads that open with `opensWith`.
  RoadNetwork Without(const std::string& opensWith, const Relief& relief) const;

  const std::vector<Road>& Roads() const { return _roads; }
  const std::vector<Junction>& Junctions() const { return _junctions; }

  std::vector<RoadContact> ContactsAt(Vec2 point) const;
  std::optional<RoadContact> Nearest(Vec2 point) const;
  // Metres to the nearest pavement or shoulder, at most `kReach`.
  float Clearance(Vec2 point) const;

 private:
  // A straight piece of a centre line, junction to junction.
  struct Span {
    int road;
    Vec3 from;
    Vec3 to;
  };

  void PlaceMouths(Junction& junction);
  void IndexRoad(int road);

  std::vector<Road> _roads;
  std::vector<Junction> _junctions;
  std::unordered_map<int, std::vector<Span>> _spansByCell;
};

}  // namespace Velmora::Plan
