/*
 * Keeps a pivot's yaw and pitch within limits as input turns them, and writes them to the object
 * in OnAfterFrame.
 */
#include "vehicles/display/garage_camera.h"

#include "characters/movement/character_math.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Velmora {

void GarageCamera::Initialize() {
  const Vec3 angles = GetObject().Euler();
  // DeltaAngle takes the short way round, so a pitch of 350 degrees becomes -10 and can be held
  // against limits such as -4..35.
  startRotation = {-DeltaAngle(0, angles.y), DeltaAngle(0, angles.x)};
  isInit = true;
  TurnTo(startRotation);
}

void GarageCamera::RotateCamera(float x, float y) {
  TurnTo({mouseX - xMouseSensitivity * x * Time::Delta(), mouseY + yMouseSensitivity * y * Time::Delta()});
}

void GarageCamera::TurnTo(Vec2 angles) {
  mouseX = CharacterMath::ClampAngle(angles.x, xMinLimit, xMaxLimit);
  mouseY = CharacterMath::ClampAngle(angles.y, yMinLimit, yMaxLimit);
}

void GarageCamera::OnEnable() { isInit ? TurnTo(startRotation) : Initialize(); }

void GarageCamera::OnAfterFrame() { GetObject().SetEuler({mouseY, -mouseX, 0}); }

}  // namespace Velmora
