#include "characters/on_foot/character_camera.h"

#include "characters/movement/character_math.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "player/layers.h"
#include "player/player.h"

namespace Velmora {
namespace {

using Mode = CameraState::Mode;

constexpr float kRestingPitch = 11;  // degrees
// Per second. Height follows more softly, which irons out kerbs and lets a jump be seen.
constexpr float kFollowRate = 16, kClimbRate = 8, kZoomOutRate = 7, kZoomInRate = 30;
constexpr float kTeleportDistance = 8;    // metres that the target can only have been put, not walked
constexpr float kGroundClearance = 0.3f;  // metres
constexpr float kZoomPerNotch = 0.4f;     // metres
// Metres: what the near plane needs clear around the camera, and how near to the orbit's centre a wall, a trunk or a
// post can pull it. Nearer than that the camera would look out of the character's head.
constexpr float kLensRadius = 0.3f, kNearestClearance = 0.5f;
// Buildings, props and posts; the ground is left to the rise below, which keeps the camera over a slope.
constexpr LayerMask kHidesTheCharacter = MaskOf(Layers::kDefault, Layers::kPosts);

float Share(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

// On arriving and on leaving a car, the view begins behind the character.
void CharacterCamera::OnEnable() { isInit = false; }

void CharacterCamera::OnAfterFrame() {
  if (!isInit) {
    ForceUpdateCameraMovement();
  } else if (CanMove() && Player::isCursorLock()) {
    Move(Time::Delta());
  }
}

void CharacterCamera::ForceUpdateCameraMovement() {
  if (!CanMove()) return;
  if (!std::exchange(isInit, true)) {
    mouseX = currentTarget->Euler().y;
    mouseY = kRestingPitch;
  }
  Move(kInfinity);
}

void CharacterCamera::RotateCamera(float x, float y) {
  if (!Player::isCursorLock() || !CanMove() || !isInit || currentState->cameraMode == Mode::FixedPoint) return;
  if (currentState->cameraMode == Mode::FixedAngle) {
    const float share = smoothBetweenState * Time::kFixedStep;
    mouseX = useSmooth ? LerpAngle(mouseX, lerpState->fixedAngle.x, share) : lerpState->fixedAngle.x;
    mouseY = useSmooth ? LerpAngle(mouseY, lerpState->fixedAngle.y, share) : lerpState->fixedAngle.y;
    return;
  }
  if (lockTarget) return;

  movementSpeed = {x, -y};
  if (lockCamera) {
    const Vec3 euler = currentTarget->Root().Euler();
    mouseY = DeltaAngle(0, euler.x);
    mouseX = DeltaAngle(0, euler.y);
    return;
  }
  mouseX = CharacterMath::ClampAngle(mouseX + x * currentState->xMouseSensitivity, lerpState->xMinLimit,
                                     lerpState->xMaxLimit);
  mouseY = CharacterMath::ClampAngle(mouseY - y * currentState->yMouseSensitivity, lerpState->yMinLimit,
                                     lerpState->yMaxLimit);
}

void CharacterCamera::Zoom(float notches) {
  if (notches == 0 || !Player::isCursorLock() || !currentState) return;
  currentZoom = Clamp(currentZoom - notches * kZoomPerNotch, currentState->minDistance, currentState->maxDistance);
}

void CharacterCamera::ShiftOrigin(Vec3 shift) {
  GetObject().Translate(-shift);
  current_cPos -= shift;
}

void CharacterCamera::Move(float seconds) {
  const Vec3 centre = currentTarget->Position() + kUp * currentState->height;
  if (currentState->cameraMode == Mode::FixedPoint) return GetObject().LookAt(centre);

  if (Distance(current_cPos, centre) > kTeleportDistance) current_cPos = centre;
  const float follow = Share(kFollowRate, seconds);
  current_cPos += (centre - current_cPos) * Vec3(follow, Share(kClimbRate, seconds), follow);
  current_cPos.y = Clamp(current_cPos.y, centre.y - 1, centre.y + 1);
  _distance = Lerp(_distance, currentZoom, Share(currentZoom < _distance ? kZoomInRate : kZoomOutRate, seconds));
  if (lockTarget) mouseX = ToEuler(LookRotation(lockTarget->Position() - centre)).y;

  const Quat rotation = FromEuler(mouseY, mouseX, 0);
  // Whatever stands between the character and the camera pulls it in at once; when it is passed the camera eases
  // back out, as it does after a zoom.
  const Vec3 back = rotation * -kForward;
  float clear = _distance;
  if (const auto hit = Physics::SphereCast(current_cPos, kLensRadius, back, _distance, kHidesTheCharacter)) {
    clear = std::max(hit->distance, kNearestClearance);
  }
  _clearDistance = clear < _clearDistance || seconds == kInfinity
                       ? clear
                       : Lerp(_clearDistance, clear, Share(kZoomOutRate, seconds));
  Vec3 position = current_cPos + back * _clearDistance;
  // Walking down a hill, the slope behind would swallow the camera. It rises over it and keeps the character in view.
  const auto ground =
      Physics::Raycast(position + kUp * _distance, kDown, _distance + kGroundClearance, Layers::kGroundMask);
  if (ground) position.y = ground->point.y + kGroundClearance;
  GetObject().SetPose(position, ground ? LookRotation(current_cPos - position) : rotation);
}

}  // namespace Velmora
