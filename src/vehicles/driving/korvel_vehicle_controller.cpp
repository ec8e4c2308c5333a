/*
 * Carries a vehicle through its life: waking, each spawn from the pool, the start of driving, and
 * the return. OnEnable resets the ride, BeginDriving then loads the fuel and applies the shared
 * behaviour, and OnDisable saves the fuel. The engine either cranks first or starts at once, and
 * collisions are sorted into mere contacts and crashes.
 */
#include "vehicles/driving/korvel_vehicle_controller.h"

#include "vehicles/cargo/transport_cargos.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/device.h"
#include "engine/services/prefs.h"
#include "vehicles/driving/korvel_scene_manager.h"
#include "vehicles/driving/korvel_settings.h"

namespace Velmora {
namespace {

constexpr double kCrankSeconds = 1;
constexpr int kFullOffroadPower = 100;
constexpr float kLeastImpactSpeed = 0.5f;  // m/s

}  // namespace

Korvel_VehicleController::Korvel_VehicleController(const Handling& handling) {
  // Assigns only the Handling part of the controller, so later tuning changes this copy and not
  // the authored values.
  static_cast<Handling&>(*this) = handling;
  fuelTank = fuelTankCapacity;
  orgSteerAngle = steerAngle;
}

void Korvel_VehicleController::SetEngine(bool state) { state ? StartEngine() : KillEngine(); }

void Korvel_VehicleController::StartEngine() {
  // A second request while the engine runs or cranks is ignored, so it cannot push the start time
  // back.
  if (engineRunning || _engineStartTime) return;
  OnStartEngine();
  // With an empty tank the start is still announced, but no start time is set.
  if (fuelTank > 0) _engineStartTime = Time::Now() + kCrankSeconds;
}

void Korvel_VehicleController::StartEngine(bool instantStart) {
  // An instant start skips both the cranking and OnStartEngine. Without fuel it falls back to the
  // ordinary attempt.
  if (!instantStart || fuelTank <= 0) return StartEngine();
  fuelInput = 1;
  engineRunning = true;
}

void Korvel_VehicleController::KillEngine() {
  fuelInput = 0;
  engineRunning = false;
  // Also cancels a start that is still cranking.
  _engineStartTime.reset();
}

void Korvel_VehicleController::KillOrStartEngine() { SetEngine(!engineRunning); }

void Korvel_VehicleController::SetInitialOffroadPower(int power) {
  _initialOffroadPower = power;
  // During a boost the new value is only remembered, and takes effect when the boost ends.
  if (!_offroadPowerBoost) offroadPower = power;
}

void Korvel_VehicleController::SetOffroadPowerBoost(bool boost) {
  AssignInitialOffroadPower();
  _offroadPowerBoost = boost;
  offroadPower = boost ? kFullOffroadPower : InitialOffroadPower();
}

// Negative when rolling backwards; sideways sliding does not count.
float Korvel_VehicleController::ForwardSpeed() const { return glm::dot(rigid->Velocity(), GetObject().Forward()); }

void Korvel_VehicleController::OnWake() {
  AssignInitialOffroadPower();
  isWebGL = Device::IsWebPlayer();
  isLoadObject = static_cast<bool>(loadObject);
  _dragFloatStart = rigid->drag;
  _angularDragStart = rigid->angularDrag;
  rigid->OnCollisionEnter.Subscribe(this, &Korvel_VehicleController::OnCollision);
}

// A pooled vehicle comes back as it was left, so everything of its last ride is cleared here.
void Korvel_VehicleController::OnEnable() {
  ResetDrivetrain();
  inputs = {};
  canControl = false;
  isDoorClose = true;
  _secondsOverturned = 0;
  // A work vehicle's last job may have left it unloaded, lighter, or with cargo on it.
  if (rigid) rigid->SetMass(massCarStart);
  if (loadObject) loadObject->SetActive(true);
  if (TransportCargo && TransportCargo->CurrentCargoTypeIndex() != 0) TransportCargo->HideCargo();
  if (!isGarage) SetBadRoad(false);
  Korvel_SceneManager::OnBehaviorChanged.Subscribe(this, &Korvel_VehicleController::CheckBehavior);
}

void Korvel_VehicleController::OnDisable() {
  // Fuel is saved only if BeginDriving has loaded it. Otherwise the full tank from the constructor
  // would overwrite the stored amount.
  if (_driving) SaveFuel();
  _driving = false;
  _engineStartTime.reset();
  Korvel_SceneManager::OnBehaviorChanged.Unsubscribe(this);
}

void Korvel_VehicleController::OnDestroy() { OnPlayerDestroyed(*this); }

void Korvel_VehicleController::SetBadRoad(bool bad) {
  // Listeners hear of changes only, not of repeated calls with the same state.
  if (std::exchange(isBadRoad, bad) != bad) OnBadRoadChanged(bad);
}

// Runs in the first frame or step after a spawn, by when the spawner has applied the tuning and so the tank's size.
void Korvel_VehicleController::BeginDriving() {
  if (_driving || isGarage) return;
  _driving = true;
  // The key is the object's name, so vehicles of the same name share one stored amount. One that
  // was never saved starts full.
  const float stored = Prefs::GetFloat(GetObject().Name(), fuelTankCapacity);
  // Clamping fits the stored amount to the present tank: 62 stored for a tank of 50 gives 50. A
  // value that is not finite counts as full.
  fuelTank = std::isfinite(stored) ? Clamp(stored, 0, fuelTankCapacity) : fuelTankCapacity;
  if (fuelTank <= 0) KillEngine();
  // Comes after the tuning, so that the behaviour's ranges have the last word on tuned values.
  CheckBehavior();
  if (Korvel_Settings::Instance().runEngineAtAwake || externalController) StartEngine(true);
  if (!externalController) OnPlayerSpawned(*this);
}

void Korvel_VehicleController::CheckBehavior() {
  const auto& behavior = Korvel_Settings::Instance().behavior;
  if (!behavior) return;
  ABS = behavior->ABS;
  TCS = behavior->TCS;
  ESP = behavior->ESP;
  steeringHelper = behavior->steeringHelper;
  tractionHelper = behavior->tractionHelper;
  const auto hold = [](float& value, Vec2 range) { value = Clamp(value, range.x, range.y); };
  hold(highspeedsteerAngle, behavior->highspeedsteerAngle);
  hold(highspeedsteerAngleAtspeed, behavior->highspeedsteerAngleAtspeed);
  hold(steeringHelperStrength, behavior->helperStrength);
  hold(tractionHelperStrength, behavior->helperStrength);
  hold(antiRollFrontHorizontal, behavior->antiRoll);
  hold(antiRollRearHorizontal, behavior->antiRoll);
  hold(gearShiftingDelay, behavior->gearShiftingDelay);
  // Angular drag has a floor rather than a range. The starting value is raised along with the
  // body's, so the two agree.
  rigid->angularDrag = _angularDragStart = std::max(_angularDragStart, behavior->angularDrag);
}

void Korvel_VehicleController::SaveFuel() {
  _lastTimeSaveFuel = Time::Now();
  Prefs::SetFloat(GetObject().Name(), fuelTank);
}

void Korvel_VehicleController::OnCollision(const Collision& collision) {
  if (Length(collision.relativeVelocity) < kLeastImpactSpeed) return;
  // Reported before the layer is checked, so the player's listeners also hear of contacts that can
  // do no damage.
  if (Korvel_SceneManager::Instance().activePlayerVehicle.Get() == this) OnPlayerCollision(*this, collision);

  const Object& other = collision.other->GetObject();
  if (!(Korvel_Settings::Instance().damageLayers & MaskOf(other.Layer())) || &other == GetObject().Parent()) return;
  // Only the speed along the contact normal counts, so scraping past a wall is milder than driving
  // into it.
  const Vec3 impact = collision.normal * glm::dot(collision.relativeVelocity, collision.normal);
  // The part along the vehicle's own up axis is dropped. A level car that falls at 5 m/s onto flat
  // ground is left with 0 and does not crash, while 5 m/s straight into a wall counts in full.
  // Boats crash either way.
  if (isBoat || Length(ProjectOnPlane(impact, GetObject().Up())) >= kLeastImpactSpeed) OnCrash(collision);
}

}  // namespace Velmora
