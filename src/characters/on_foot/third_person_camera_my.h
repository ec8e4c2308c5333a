#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Velmora {

// On an element of the interface: turns drags over it into turns of an orbit camera.
class ThirdPersonCamera_My : public Component {
 public:
  float orbitXSpeed = 400, orbitYSpeed = 400;  // thousandths of a unit of camera input for each pixel
  float minCoord = -10, maxCoord = 10;         // the limits of one drag event's input

  // For the `RotateCamera` of the on-foot camera, or of the garage's.
  Event<float, float> OnRotate;

 private:
  void OnWake() override;
  void OnDrag(const ui::PointerEvent& drag);
};

}  // namespace Velmora
