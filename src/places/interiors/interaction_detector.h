#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Collider;

// Beside the collider of the local character: recognises the zones that the player walks into and out of.
class InteractionDetector : public Component {
 private:
  void OnWake() override;
  void OnDisable() override;
  void EnterZone(Collider& zone);
  void LeaveZone(Collider& zone);
};

}  // namespace Velmora
