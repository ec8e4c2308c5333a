/*
 * Makes a vehicle that other code moves look and sound driven, by comparing its position with the
 * one a frame before. OnFrame turns that movement into a signed distance and refreshes the
 * distance to the player before FollowDriver, RunEngine and TurnWheels, which depend on them. The
 * engine is announced through the start and stop events, and the simulated revs advance only while
 * a driver is in and the player is near. The object is pooled, so enabling, disabling and
 * releasing it reset its trace, flags, characters and load.
 */
#include "vehicles/enemy_car.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "player/player.h"
#include "vehicles/base/car_base.h"
#include "vehicles/cargo/transport_cargos.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/features/air_suspension.h"
#include "vehicles/features/cabriolet.h"
#include "vehicles/features/dynamic_spoiler.h"
#include "vehicles/features/headlights.h"

namespace Velmora {
namespace {

constexpr float kEarlyShift = 0.95f;
constexpr double kDistanceInterval = 0.3;  // seconds
// A car that was faster than this (km/h) and has not moved is waiting for data, not standing.
constexpr float kStandingSpeed = 10;
constexpr float kLeastSteeringMovement = 0.001f;  // metres
constexpr float kSteeringLock = 35;
constexpr float kSteeringShare = 0.1f;  // of the way, each frame

// The steering that would roll a wheel this way, forwards or backwards.
float SteeringAlong(Vec3 localMovement) {
  if (Length(localMovement) <= kLeastSteeringMovement) return 0;
  // Backing up flips the movement to point ahead, so (-0.1, 0, -1) becomes (0.1, 0, 1) and steers
  // 5.7 degrees, not almost a half turn.
  const Vec3 ahead = localMovement * Sign(localMovement.z);
  return Clamp(std::atan2(ahead.x, ahead.z) * kRadToDeg, -kSteeringLock, kSteeringLock);
}

}  // namespace

void EnemyCar::OnWake() {
  _base->Initialize(nullptr);
  gearShiftUpRPM *= kEarlyShift;
  if (!isBoat && radius == 0) Log::Error("lengthWheel == 0");
  if (const Ref<Player> player = Player::instance()) {
    player->OnDifferencePosition.Subscribe(this, [this](Vec3 shift) {
      // The scene itself has shifted, so the old positions shift with it; otherwise the jump would
      // count as driving and spin the wheels.
      if (_trace) _trace = {_trace->car - shift, _trace->frontWheel - shift};
    });
  }
}

void EnemyCar::OnEnable() {
  _snapRoof = true;
  // Without a trace the next frame compares the car with itself, so being placed somewhere new is
  // not taken for a drive.
  _trace.reset();
  _nextDistanceCheck = 0;
}

void EnemyCar::OnDisable() {
  isStartEngine = isDriverPlace = _hadDriver = EngineIsRunning = false;
  CancelCalls();
}

void EnemyCar::Release() {
  OnStopEngine();
  RemoveSkins();
  SetLoadObject(false, 0);
  isMine = false;
  PooledObject::Release();
}

void EnemyCar::SetLoadObject(bool shown, int cargoTypeIndex) {
  if (!loadObject) return;
  loadObject->SetActive(shown);
  auto* cargo = loadObject->Get<TransportCargos>();
  if (!cargo) return;
  if (!shown || cargoTypeIndex <= 0) {
    if (cargo->CurrentCargoTypeIndex() != 0) cargo->HideCargo();
  } else {
    cargo->ShowCargo(cargoTypeIndex);
  }
}

void EnemyCar::DisableStartEngine(float duration) {
  CallAfter(duration, [this] { isStartEngine = false; });
}

void EnemyCar::SetTuning(const TuningData* tuningData) {
  if (isBoat) return;
  _base->ApplyLooks(tuningData ? *tuningData : TuningData());
  if (tuningData && tuningData->Spoiler != kDefaultPart) SetSpoiler(false);
  if (!_base->HasWheels()) return;
  // Read again after the looks are applied, so that TurnWheels turns the wheels now on the car.
  allWheels = _base->GetAllWheelParents();
  forwardWheels = {allWheels[kFrontLeft], allWheels[kFrontRight]};
}

CarFeatures EnemyCar::Features() const {
  const CarFeatures& body = BodyFeatures() ? *BodyFeatures() : _features;
  const auto pick = [&](auto CarFeatures::*part) { return body.*part ? body.*part : _features.*part; };
  return {pick(&CarFeatures::_spoiler), pick(&CarFeatures::_airSuspension), pick(&CarFeatures::_cabriolet),
          pick(&CarFeatures::_headlights)};
}

void EnemyCar::SetToggles(CarTogglesState toggles) {
  SetSpoiler(toggles.IsEnabled(CarTogglesState::SpoilerToggle));
  SetAirSuspension(toggles.IsEnabled(CarTogglesState::AirSuspensionToggle));
  SetCabriolet(toggles.IsEnabled(CarTogglesState::CabrioletToggle));
  SetHeadlights(toggles.IsEnabled(CarTogglesState::HeadlightsToggle));
}

void EnemyCar::SetSpoiler(bool on) {
  if (const auto spoiler = Features()._spoiler) spoiler->SetVisual(on, true);
}

void EnemyCar::SetAirSuspension(bool on) {
  if (const auto suspension = Features()._airSuspension) suspension->SetVisual(on, true);
}

void EnemyCar::SetCabriolet(bool open) {
  // The first call after enabling snaps the roof, and later ones let it fold. With no roof to
  // move, the flag stays set.
  if (const auto roof = Features()._cabriolet) roof->Set(open, std::exchange(_snapRoof, false));
}

void EnemyCar::SetHeadlights(bool open) {
  if (const auto headlights = Features()._headlights) headlights->Set(open);
}

EnemyCar::Trace EnemyCar::Now() const {
  const Vec3 position = GetObject().Position();
  return {position, forwardWheels.empty() ? position : forwardWheels.front()->Position()};
}

void EnemyCar::OnFrame() {
  const Trace now = Now(), before = _trace.value_or(now);
  _trace = now;
  const float distance = Distance(now.car, before.car) * static_cast<float>(direction);
  MeasureDistanceToPlayer();
  FollowDriver();
  RunEngine(distance);
  if (!isBoat && radius > 0) TurnWheels(distance, now.frontWheel - before.frontWheel);
}

void EnemyCar::MeasureDistanceToPlayer() {
  if (isQuest || Time::Now() < _nextDistanceCheck) return;
  _nextDistanceCheck = Time::Now() + kDistanceInterval;
  const Ref<Player> player = Player::instance();
  if (const Ref<Object> place = player ? player->GetTransformPlayer() : nullptr) {
    carDistanceToPlayer = Distance(place->Position(), GetObject().Position());
  }
}

void EnemyCar::FollowDriver() {
  // The change is recorded even out of range, so a driver who boarded far away does not set off
  // the starter on coming near.
  if (std::exchange(_hadDriver, isDriverPlace) == isDriverPlace || carDistanceToPlayer > carDistanceLimit_2) return;
  if (!isDriverPlace) return OnStopEngine();
  isStartEngine = true;
  // A car stays in its starting state until DisableStartEngine ends it, and RunEngine holds back
  // meanwhile. A boat raises no start event, so its state is ended with no delay.
  isBoat ? DisableStartEngine(0) : OnStartEngine();
}

void EnemyCar::RunEngine(float distance) {
  EngineIsRunning = false;
  if (isQuest || isStartEngine || !isDriverPlace || (distance == 0 && speedCar_star >= kStandingSpeed)) return;
  if (carDistanceToPlayer > carDistanceLimit_2) {
    // Raises the stop event once on leaving the range, and not again until the engine has run.
    if (std::exchange(_owesStop, false)) OnStopEngine();
    return;
  }
  if (!isBoat) Advance(distance, 2 * kPi * radius, Time::Delta());
  EngineIsRunning = isBoat || !gears.empty();
  _owesStop = true;
}

void EnemyCar::TurnWheels(float distance, Vec3 frontWheelMovement) {
  // Distance over radius is the turn in radians: 0.5 m on a 0.33 m wheel is 1.52, or 87 degrees.
  _spinAngle = Repeat(_spinAngle + distance / radius * kRadToDeg, 360);
  // Closes a tenth of the gap each frame, so from 0 towards 20 degrees it goes to 2, then 3.8.
  _steerAngle = Lerp(_steerAngle, SteeringAlong(GetObject().DirectionToLocal(frontWheelMovement)), kSteeringShare);
  for (const Ref<Object>& wheel : allWheels) wheel->SetLocalEuler({_spinAngle, 0, 0});
  if (!_disableForwardWheelsRotation) {
    // Overwrites the pose from the loop above for wheels that are in both lists, so this must come
    // second.
    for (const Ref<Object>& wheel : forwardWheels) wheel->SetLocalEuler({_spinAngle, _steerAngle, 0});
  }
  for (const Ref<Object>& part : forwardWheels_brake) part->SetLocalEuler({0, _steerAngle, 0});
}

}  // namespace Velmora
