#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Player;

// A marker that acts once the player comes within `distance` of it, in metres. A race's checkpoint reports itself
// at each fixed step while the player is that near; the race then moves it on, or hides it after the last.
class Waypoint : public Component {
 public:
  bool isRace = false;
  float distance = 10;
  Ref<Player> player;

 private:
  void OnFixedStep() override;
};

}  // namespace Velmora
