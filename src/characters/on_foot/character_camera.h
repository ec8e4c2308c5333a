#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

// One way for the on-foot camera to behave. Lengths are metres, angles degrees.
struct CameraState {
  enum class Mode {
    FreeDirectional,  // the player turns the orbit
    FixedAngle,       // it follows from `fixedAngle`
    FixedPoint,       // it stays where it is and watches
  };

  Mode cameraMode = Mode::FreeDirectional;
  float height = 1.45f;  // of the orbit's centre above the target
  float defaultDistance = 2.47f, minDistance = 1.6f, maxDistance = 6;
  float xMouseSensitivity = 0.8f, yMouseSensitivity = 0.6f;  // degrees for each unit of input
  float xMinLimit = -360, xMaxLimit = 360;
  float yMinLimit = -28, yMaxLimit = 75;
  Vec2 fixedAngle;  // yaw and pitch
};

// The on-foot camera: it orbits the character. It moves and turns only while the player's view is locked.
class CharacterCamera : public Component {
 public:
  static constexpr CallOrder kOrder = CallOrder::Camera;

  // Follows this object, or `target` when it is empty.
  void SetTarget(Ref<Object> newTarget) { currentTarget = newTarget ? newTarget : target; }
  // Right and up are positive.
  void RotateCamera(float x, float y);
  // Notches of the mouse wheel over the view; away from the user comes closer.
  void Zoom(float notches);
  // Jumps to where it belongs, as after a teleport.
  void ForceUpdateCameraMovement();
  // Every position in the scene has lost `shift`.
  void ShiftOrigin(Vec3 shift);

  Ref<Object> target;
  Ref<Object> currentTarget;
  Ref<Object> lockTarget;  // while there is one, the camera looks towards it
  std::optional<CameraState> currentState = CameraState();
  std::optional<CameraState> lerpState = CameraState();  // the state aimed at, which sets the limits
  bool lockCamera = false;                               // it turns with the target's root
  bool useSmooth = true;
  float smoothBetweenState = 6;  // per second
  bool isInit = false;

  float mouseX = 0;    // yaw
  float mouseY = 0;    // pitch, downwards
  Vec2 movementSpeed;  // the last input
  float currentZoom = CameraState().defaultDistance;
  Vec3 current_cPos;  // scene space: where the orbit stands, a little behind the target's movement

 private:
  void OnEnable() override;
  void OnAfterFrame() override;
  bool CanMove() const { return currentTarget && currentState && lerpState; }
  void Move(float seconds);

  float _distance = currentZoom;     // eases towards the zoom
  float _clearDistance = _distance;  // what of it nothing hides
};

}  // namespace Velmora
