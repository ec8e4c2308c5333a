#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

// What the lower libraries (the own car, the map, the introduction) need of the item hunt and the New Year, which lie
// above them. The item hunt registers itself with the player under this type.
class ItemHuntState : public Component {
 public:
  // As the server last said. The New Year's objects and the map's gift icons follow it too.
  bool ItemHuntEventIsActive = false;
  // Cars get the off-road boost: the event is on, the player takes part, and a hunt runs.
  bool ItemHuntOffroadPowerBoost = false;
  // Raised on every state from the server, changed or not.
  Event<> OnItemHuntActiveChanged;

  int Candies = 0;
  Event<> OnCandiesChanged;
  void UpdateCandies(int candies) {
    Candies = candies;
    OnCandiesChanged();
  }

  // The festive trees, in the world's space: a tree's number on the map is its index plus 1.
  std::vector<Vec3> Trees;
};

}  // namespace Velmora
