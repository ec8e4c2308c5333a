#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Collider;
class Player;

// A service station's zone: a trigger box on the forecourt, or on the water for boats, that tells the player's station
// state when the own car drives in and out. Whether the stop counts, and as what, is decided there by the car.
class FuelStation : public Component {
 public:
  int id = -1;          // the station's, as the server and the map know it
  bool isPier = false;  // a pier station, for boats

  void OnWake() override;

 private:
  void OnEnter(Collider& other);
  void OnExit(Collider& other);

  Ref<Player> player;           // looked up once
  int _carCollidersInside = 0;  // a car has several colliders: it comes in with its first and leaves with its last
};

}  // namespace Velmora
