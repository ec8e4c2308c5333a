/*
 * Slides a car's body, and its wheels if asked, between two heights, and while switched on
 * rewrites the physics every frame, since the speed condition can change.
 */
#include "vehicles/features/air_suspension.h"

#include "engine/scene/object.h"

namespace Velmora {

void AirSuspension::OnFrame() {
  if (Enabled()) SetProperties(true, IsFastEnough());
}

Tween AirSuspension::Move(bool enabled) {
  constexpr float kSeconds = 1.5f;
  const auto slide = [enabled](Object& object, const CarProperty& height) {
    return Tween::MoveLocalY(object, enabled ? height.EnabledValue : height.DisabledValue, kSeconds);
  };
  if (_moveWheels) slide(*_wheelsTransform, _carFeatureData.WheelsOffset);
  // Only the body's tween is returned, so it decides when the move is over.
  return slide(*_meshTransform, _carFeatureData.MeshHeight);
}

}  // namespace Velmora
