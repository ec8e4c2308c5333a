#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

// Turns the pivot of a camera that circles a car on display. A ThirdPersonCamera_My hands it the player's drags.
class GarageCamera : public Component {
 public:
  static constexpr CallOrder kOrder = CallOrder::Camera;

  // The pivot's present angles become the start, to which it returns whenever it is switched on.
  void Initialize();
  void RotateCamera(float x, float y);

  // Degrees a second for each unit of input. Dragging down raises the camera.
  float xMouseSensitivity = 30, yMouseSensitivity = -18;
  // Degrees. Limits of a whole turn leave the yaw free.
  float xMinLimit = -360, xMaxLimit = 360;
  float yMinLimit = -4, yMaxLimit = 35;

 private:
  void OnEnable() override;
  void OnAfterFrame() override;
  void TurnTo(Vec2 angles);

  float mouseX = 0;    // the yaw, negated
  float mouseY = 0;    // the pitch
  Vec2 startRotation;  // of those two
  bool isInit = false;
};

}  // namespace Velmora
