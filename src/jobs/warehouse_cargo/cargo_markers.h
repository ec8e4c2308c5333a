#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Collider;
class Player;
class Popup;

// A bay for the player's own cargo truck: shown while the player drives a truck that can haul (and does no job or
// errand), it opens its screen while the truck stands in it. The bay's look and trigger are its `zone`, which it
// shows and hides; the marker itself stays awake to hear the player get in and out.
class CargoMarker : public Component {
 public:
  Ref<Object> zone;
  Ref<Popup> screen;

 private:
  void OnWake() override;
  void OnEnterCar();
  void OnExitCar();
  void Enter(Collider& other);
  void Exit(Collider& other);

  Ref<Player> _player;
  int _carCollidersInside = 0;
};

// At the warehouse: loading.
class LoadingCargoMarker : public CargoMarker {};
// At the construction site: unloading.
class UnloadingCargoMarker : public CargoMarker {};

}  // namespace Velmora
