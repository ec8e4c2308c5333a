#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class GarageCamera;

// The camera that circles the car in the tuning garage, or the boat on show at the pier, with a slider for its
// distance.
class TuningCamera : public Component {
 public:
  static constexpr float DefaultCameraDistance = 6;  // metres
  // Metres; the farthest keeps the camera, and its sideways offset, inside the workshop's walls.
  static constexpr float kMinDistance = 4, kMaxDistance = 8;

  static TuningCamera& Build(Object& parent, ui::Node sliderParent, float minDistance = kMinDistance,
                             float maxDistance = kMaxDistance);

  // Puts the pivot at the point, facing as it does, and the camera at the distance.
  void Initialize(Vec3 position, Quat rotation, float distance = DefaultCameraDistance);
  void SetDistance(float distance);

  Ref<GarageCamera> camera;  // turns the pivot
  Ref<Object> cameraPivot;
  Ref<Object> cameraDepth;  // carries the camera
  Ref<ui::Slider> slider;
  Vec2 horizontalOffsets{0.75f, 2};  // at the least and the greatest distance
  Vec2 verticalOffsets{0.75f, 1.25f};

 private:
  void OnWake() override;
};

}  // namespace Velmora
