#pragma once

#include <vector>

#include "plan/geometry.h"

namespace Velmora::Plan {

// The closed outline of an island.
using Coast = std::vector<Vec2>;

struct Hill {
  Vec2 centre{0};
  float radius = 0;  // Metres.
  float height = 0;  // Metres above the land around it.
};

// Ground that is made level.
struct Terrace {
  Area area;
  float level = 0;          // World y.
  float blend = 0;          // Metres over which it merges into the ground around it.
  bool onLandOnly = false;  // Leaves the shore and the sea bed around it as they are.
};

// The shape of the island before roads are cut into it.
class Relief {
 public:
  static constexpr float kSeaDepth = 12;  // Metres, out at sea.

  Relief() = default;
  Relief(float seaLevel, const std::vector<Coast>& coasts, std::vector<Hill> hills);

  // Later terraces win over earlier ones.
  void AddTerrace(const Terrace& terrace) { _terraces.push_back(terrace); }

  float SeaLevel() const { return _seaLevel; }
  // Metres inland from the water line; negative at sea.
  float Inland(Vec2 point) const;
  float Height(Vec2 point) const;

 private:
  float NaturalHeight(Vec2 point, float inland) const;

  float _seaLevel = 0;
  std::vector<Coast> _coasts;
  std::vector<Hill> _hills;
  std::vector<Terrace> _terraces;
};

}  // namespace Velmora::Plan
