#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Camera;

// Keeps a camera's far plane and depth texture in step with the values that all of the player's cameras share.
class CameraSettings : public Component {
 public:
  explicit CameraSettings(Ref<Camera> camera) : cam(camera) {}

  static void SetFarClipPlane(float factor) { farClipPlaneValue = factor * kFarClipPlane; }
  static float GetFarClipPlane() { return farClipPlaneValue; }

  static inline Ref<Camera> currentCamera;  // of the last one that ran
  static inline bool DepthEnabled = false;
  static inline bool ForceDisableDepth = false;  // while an interior is loaded

 private:
  static constexpr float kFarClipPlane = 200;  // metres at a draw-distance factor of 1

  void OnFrame() override;

  static inline float farClipPlaneValue = kFarClipPlane;

  Ref<Camera> cam;
  // As last applied.
  float farClipPlaneValue_star = kFarClipPlane;
  bool isDepthCurrent = false;
};

}  // namespace Velmora
