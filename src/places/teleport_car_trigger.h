#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Collider;

// Beside the trigger of a zone where cars must not stand: pushes the player's car away from its middle.
class TeleportCarTrigger : public Component {
 private:
  void OnWake() override;
  void Push(Collider& intruder);

  float _teleportCooldown = 1;  // seconds
  float _teleportDistance = 5;  // metres
  double _teleportTime = 0;     // real time before which it does nothing
};

}  // namespace Velmora
