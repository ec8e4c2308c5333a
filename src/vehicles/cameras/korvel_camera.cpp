#include "vehicles/cameras/korvel_camera.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "player/layers.h"
#include "player/player.h"
#include "settings/game_settings.h"
#include "settings/graphics/camera_settings.h"
#include "vehicles/cameras/korvel_hood_camera.h"
#include "vehicles/driving/driving_rules.h"
#include "vehicles/driving/korvel_settings.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/korvel_wheel_collider.h"

namespace Velmora {
namespace {

constexpr int kModeCount = 6;
// Rates of easing, per second.
constexpr float kZoomRate = 5;
constexpr float kHeadingRate = 4.5f;
constexpr float kPitchRate = 2.5f;
constexpr float kRecentreRate = 3;
constexpr float kShakeFadeRate = 7;

// The view widens with speed, which is most of what makes speed felt.
constexpr float kRestingFieldOfView = 52;
constexpr float kFastFieldOfView = 68;
constexpr float kFastSpeed = 220;  // km/h

constexpr float kLowestOrbit = -10;
constexpr float kHighestOrbit = 55;
// A look around ends by itself after this long, once the vehicle moves at this speed (km/h).
constexpr float kOrbitHoldSeconds = 1.5f;
constexpr float kRecentreSpeed = 8;

// The share of the way to go in this frame, the same at any frame rate.
float Ease(float rate) { return 1 - std::exp(-rate * Time::Delta()); }

}  // namespace

Korvel_Camera::Korvel_Camera(Camera& camera) : _camera(camera) {}

void Korvel_Camera::SetTarget(Object& vehicle) {
  if (_hoodCam) _hoodCam->SetActive(false);
  _target = vehicle;
  playerCar = vehicle.Get<Korvel_VehicleController>();
  _hoodCam = vehicle.GetInChildren<Korvel_HoodCamera>();
  if (!playerCar || playerCar->isBoat) cameraMode = CameraMode::TPS;
  _lastTargetPosition.reset();
  _heading = vehicle.Euler().y;
  _pitch = _speed = _shake = _lift = orbitX = orbitY = 0;
  _clearShare = 1;
}

void Korvel_Camera::ChangeCamera() {
  if (!playerCar || playerCar->isBoat) return;
  cameraMode = static_cast<CameraMode>((static_cast<int>(cameraMode) + 1) % kModeCount);
  orbitX = orbitY = 0;
}

void Korvel_Camera::OnDrag(Vec2 delta) {
  const GameSettings& settings = GameSettings::Instance();
  const float gain = settings.GetGraphicType() <= GraphicType::Bad ? 2 : 1;
  if (Player::isCursorLock()) Orbit(delta * settings.CameraSensitivityValue() * gain / 1000.0f);
}

void Korvel_Camera::OnWake() {
  Korvel_VehicleController::OnPlayerCollision.Subscribe(this, &Korvel_Camera::OnCollision);
}

void Korvel_Camera::OnAfterFrame() {
  if (!_target) return;
  ReadInput();
  if (_hoodCam) _hoodCam->SetActive(cameraMode == CameraMode::FPS);

  const CameraSubject subject = ReadSubject();
  const CameraView view = View(subject);
  _shake *= 1 - Ease(kShakeFadeRate);
  const auto time = static_cast<float>(std::fmod(Time::Now(), 100));
  const Quat shake = FromEuler(Vec3(std::sin(time * 47), std::sin(time * 37), std::sin(time * 29)) * _shake);
  GetObject().SetPose(view.position, view.rotation * shake);
  _camera->fieldOfView = Lerp(_camera->fieldOfView, view.fieldOfView, kZoomRate * Time::Delta());
}

void Korvel_Camera::OnDisable() {
  if (_hoodCam) _hoodCam->SetActive(false);
}

CameraSubject Korvel_Camera::ReadSubject() {
  constexpr float kFastestVehicle = 120;  // m/s; anything faster was put there
  const Vec3 position = _target->Position();
  Vec3 velocity = (position - std::exchange(_lastTargetPosition, position).value_or(position)) / Time::Delta();
  if (playerCar) velocity = playerCar->rigid->Velocity();
  if (Length(velocity) < kFastestVehicle) {
    _speed = Lerp(_speed, Length(velocity) * kMetresPerSecondToKmh, kZoomRate * Time::Delta());
  } else {
    velocity = {};
  }
  return {_target.Get(), velocity, position + TPSOffset, TPSDistance};
}

void Korvel_Camera::ReadInput() {
  const Korvel_Settings& settings = Korvel_Settings::Instance();
  if (Input::WentDown(settings.Xbox_changeCameraKB)) ChangeCamera();
  if (settings.controllerType == ControllerType::XBox360One) {
    Orbit(Vec2(Input::Axis(GamepadAxis::RightX), Input::Axis(GamepadAxis::RightY)) * 0.01f);
  } else if (settings.controllerType == ControllerType::Keyboard && Player::isCursorLock() &&
             Input::Held(MouseButton::Right)) {
    // The pointer is not captured, and also has buttons to reach.
    const Vec2 mouse(Input::Axis(InputAxis::MouseX), Input::Axis(InputAxis::MouseY));
    Orbit(mouse * 0.02f * GameSettings::Instance().CameraSensitivityValue());
  }

  _secondsSinceOrbit += Time::Delta();
  if (_secondsSinceOrbit > kOrbitHoldSeconds && _speed > kRecentreSpeed) {
    orbitX *= 1 - Ease(kRecentreRate);
    orbitY *= 1 - Ease(kRecentreRate);
  }
}

void Korvel_Camera::Orbit(Vec2 amount) {
  if (amount == Vec2()) return;
  orbitX = DeltaAngle(0, orbitX + amount.x * orbitXSpeed);
  orbitY = Clamp(orbitY - amount.y * orbitYSpeed, kLowestOrbit, kHighestOrbit);
  _secondsSinceOrbit = 0;
}

void Korvel_Camera::OnCollision(Korvel_VehicleController& car, const Collision& collision) {
  constexpr float kDegreesPerSpeed = 0.12f;
  constexpr float kStrongestShake = 2.5f;
  if (&car != playerCar.Get()) return;
  const float impact = std::abs(glm::dot(collision.relativeVelocity, collision.normal));
  _shake = Clamp(impact * kDegreesPerSpeed, _shake, kStrongestShake);
}

CameraView Korvel_Camera::View(const CameraSubject& subject) {
  const CameraView chase = ChaseView(subject);
  const Quat rotation = _target->Rotation();
  switch (cameraMode) {
    case CameraMode::TPS: break;
    case CameraMode::FPS:
      return {_hoodCam->GetObject().Position(), rotation * FromEuler(orbitY + 3, orbitX, 0), hoodCameraFOV};
    case CameraMode::WHEEL: return {_target->PointToWorld(BesideFrontWheel()), rotation, kFastFieldOfView};
    case CameraMode::FIXED: return _fixedCamera.Follow(subject);
    case CameraMode::CINEMATIC: return _cinematicCamera.Follow(subject);
    case CameraMode::TOP: {
      const Quat heading = FromEuler(0, _heading, 0);
      const float height = 14 + TPSDistance + _speed * 0.1f;
      const Vec3 position = Unoccluded(subject.focus, subject.focus + heading * Vec3(0, height, -height * 0.35f));
      return CameraView::LookingAt(position, subject.focus + heading * kForward * height * 0.2f, kRestingFieldOfView);
    }
  }
  return chase;
}

Vec3 Korvel_Camera::BesideFrontWheel() const {
  constexpr float kFlankClearance = 0.3f;  // metres; the near plane is 0.15 m ahead of the camera
  constexpr float kReachIn = 4;
  Vec3 place = playerCar->FrontLeftWheelCollider->offRoadStartPos + Vec3(-0.55f, 0.25f, -1.5f);
  // A body broader than its wheels would have the camera inside its flank: it keeps outside it, looking along it.
  const Vec3 outside = _target->PointToWorld(place - kRight * kReachIn);
  const Vec3 across = _target->PointToWorld(Vec3(0, place.y, place.z)) - outside;
  if (const auto flank = Physics::Raycast(outside, across, Length(across), MaskOf(Layers::kCarCollision))) {
    place.x = std::min(place.x, _target->PointToLocal(flank->point).x - kFlankClearance);
  }
  return place;
}

Vec3 Korvel_Camera::ChaseReach(float lift) const {
  constexpr float kSteepest = 80;  // degrees below the horizon
  const float pitch = std::min(_pitch + orbitY + lift, kSteepest);
  return FromEuler(pitch, _heading + orbitX, 0) * Vec3(0, TPSHeight, -TPSDistance);
}

CameraView Korvel_Camera::ChaseView(const CameraSubject& subject) {
  // Of the chase distance, the least that keeps the camera behind the car; degrees of climb over it.
  constexpr float kNearestShare = 0.6f;
  constexpr float kLiftStep = 12;
  constexpr float kHighestLift = 72;
  constexpr float kSlideShare = 0.45f;
  constexpr float kSlopeShare = 0.7f;
  constexpr float kClearingRate = 2;
  constexpr float kLookDown = 2;  // degrees, which lifts the vehicle clear of the dashboard
  // Leaning towards where it is really going shows a sliding car from the side, and keeps the road ahead in view.
  const Vec3 nose = _target->Forward();
  const float travelling = InverseLerp(2, 10, glm::dot(subject.velocity, nose));
  const Vec3 ahead = Lerp(nose, Normalized(subject.velocity), kSlideShare * travelling);
  // A tumbling vehicle's nose says nothing about where to look.
  if (_target->Up().y > 0.3f) {
    const Vec3 angles = ToEuler(LookRotation(ahead));
    _heading = LerpAngle(_heading, angles.y, Ease(kHeadingRate));
    _pitch = Lerp(_pitch, DeltaAngle(0, angles.x) * kSlopeShare, Ease(kPitchRate));
  }

  const auto clearShare = [&](float lift) {
    const Vec3 reach = ChaseReach(lift);
    const Vec3 place = Unoccluded(subject.focus, subject.focus + reach, Length(reach) * kNearestShare);
    return Distance(subject.focus, place) / Length(reach);
  };
  // Pulled in against a wall, the camera would come into the car: it climbs over it instead, as far as it must, and
  // comes down again slowly.
  float lift = kHighestLift;
  for (float tried = 0; tried < kHighestLift; tried += kLiftStep) {
    if (clearShare(tried) >= kNearestShare) {
      lift = tried;
      break;
    }
  }
  _lift = std::max(lift, Lerp(_lift, lift, Ease(kClearingRate)));
  const Vec3 reach = ChaseReach(_lift);
  const float clear = clearShare(_lift);
  _clearShare = std::min(clear, Lerp(_clearShare, clear, Ease(kClearingRate)));
  return {subject.focus + reach * _clearShare, LookRotation(-reach) * FromEuler(kLookDown, 0, 0),
          Lerp(kRestingFieldOfView, kFastFieldOfView, _speed / kFastSpeed)};
}

Korvel_Camera& MakeVehicleCamera(std::string name) {
  Object& object = Object::Create(std::move(name));
  object.SetActive(false);
  Camera& camera = object.Add<Camera>();
  camera.nearClipPlane = 0.15f;
  camera.cullingMask = ~MaskOf(Layers::kPreview);
  object.Add<CameraSettings>(camera);
  return object.Add<Korvel_Camera>(camera);
}

}  // namespace Velmora
