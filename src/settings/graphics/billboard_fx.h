#pragma once

#include "engine/scene/object.h"

namespace Velmora {

class Player;

// Turns its object to face the player's active camera. It stands still until it has a player.
class BillboardFX : public Component {
 public:
  // After the cameras have moved, so that a nameplate never trails the view.
  static constexpr CallOrder kOrder = CallOrder::AfterCamera;

  // The object's present rotation is kept on top of the camera's, unless the component has yet to start.
  void Init(Ref<Player> whoseCamera);

  bool isStrelka = false;  // an arrow: it turns about the vertical only
  bool isMigalka = false;  // a flashing light: it finds the player itself, and faces the garage's camera there
  // Set by an owner that turns it itself, with Face, only while it can be seen.
  bool isFacedByOwner = false;

  // Turns it to face the camera now.
  void Face();

 private:
  void OnStart() override;
  void OnAfterFrame() override;

  Ref<Player> player;
  bool isGarage = false;
  Ref<Object> garageCamera;
  Quat originalRotation;
};

}  // namespace Velmora
