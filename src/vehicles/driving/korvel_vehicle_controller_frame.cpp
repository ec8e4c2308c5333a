/*
 * Runs the car's per-frame work: finishes a delayed engine start, turns the inputs into pedal,
 * steering and gear commands, and rights a car that stays overturned. The commands stay in shared
 * fields that the fixed step reads later. A boat takes a shorter path and returns before the gears
 * and the righting. Order matters, because ReadInputs mutes the throttle during a gear change and
 * ChooseDirection judges the pedals as ReadInputs has left them.
 */
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "vehicles/boats/boat_drive.h"
#include "vehicles/controls/korvel_input_manager.h"
#include "vehicles/driving/korvel_settings.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

constexpr double kFuelSaveInterval = 2;
constexpr float kLeastBoostReserve = 5;
constexpr float kBoostThrottle = 0.75f;
// Below this speed (m/s) the brake pedal turns into reverse, and back.
constexpr float kTurnaroundSpeed = 1;

constexpr float kOverturnedSpeed = 5;  // km/h
constexpr float kOverturnedRoll = 60;
constexpr float kOverturnedSeconds = 3;
constexpr float kRightingLift = 3;

}  // namespace

void Korvel_VehicleController::OnFrame() {
  BeginDriving();
  if (_driving && (engineRunning || isBoat) && Time::Now() >= _lastTimeSaveFuel + kFuelSaveInterval) SaveFuel();
  if (_engineStartTime && Time::Now() >= *_engineStartTime) {
    // Cleared so that one request starts the engine once. fuelInput has to be raised too, because
    // ReadInputs stops an engine whose fuelInput is 0 or less.
    _engineStartTime.reset();
    engineRunning = true;
    fuelInput = 1;
  }
  if (!externalController) inputs = canControl ? Korvel_InputManager::GetInputs() : Korvel_Inputs{.handbrakeInput = 1};

  if (isBoat) {
    SetInput(permanentGas ? 1 : Clamp01(inputs.throttleInput), Clamp01(inputs.brakeInput),
             Clamp(inputs.steerInput, -1, 1));
    boatDrive->Animate(*this);
    return;
  }
  UpdateGearChange(ReadPoweredWheels());
  ReadInputs();
  ChooseDirection();
  if (!isGarage) ResetCar();
  UpdateLaunch(Time::Delta());
}

void Korvel_VehicleController::ReadInputs() {
  // With an automatic gearbox the pedals trade places in reverse.
  const bool swapped = Korvel_Settings::Instance().useAutomaticGear && !semiAutomaticGear && direction != 1;
  throttleInput = permanentGas ? 1 : Clamp01(swapped ? inputs.brakeInput : inputs.throttleInput);
  brakeInput = Clamp01(swapped ? inputs.throttleInput : inputs.brakeInput);
  handbrakeInput = inputs.handbrakeInput;

  if (fuelInput <= 0) {
    fuelInput = 0;
    engineRunning = false;
  }
  // Comes after the fuel check, so a car that has just run dry loses its throttle in the same
  // frame. The boost below needs 0.75 throttle, so it drops out here too.
  if (!engineRunning || changingGear || cutGas) throttleInput = 0;
  boostInput = useNOS && NoS >= kLeastBoostReserve && throttleInput >= kBoostThrottle ? inputs.boostInput : 0;
  // A slide on the handbrake is meant, and is not steered against.
  const float counter = useCounterSteering && handbrakeInput <= 0 ? driftAngle * counterSteeringFactor : 0;
  steerInput = Clamp(inputs.steerInput + counter, -1, 1);
}

void Korvel_VehicleController::ChooseDirection() {
  // The throttle is zeroed during a change and would look like a released pedal here, so nothing
  // is decided until the change is over.
  if (semiAutomaticGear || externalController || changingGear) return;
  if (direction != -1) {
    if (brakeInput > 0.9f && ForwardSpeed() < kTurnaroundSpeed && canGoReverseNow) ChangeGear(kReverseGear);
  } else if (throttleInput < 0.1f && ForwardSpeed() > -kTurnaroundSpeed) {
    ChangeGear(0);
  }
}

void Korvel_VehicleController::ResetCar() {
  Object& car = GetObject();
  const bool stuck = speed < kOverturnedSpeed && !rigid->IsKinematic() && Korvel_Settings::Instance().autoReset &&
                     std::abs(DeltaAngle(0, car.Euler().z)) > kOverturnedRoll;
  // One frame that fails any condition restarts the count, so the three seconds must be unbroken.
  _secondsOverturned = stuck ? _secondsOverturned + Time::Delta() : 0;
  if (_secondsOverturned <= kOverturnedSeconds) return;

  _secondsOverturned = 0;
  OnRighting();
  // Only the heading survives: pitch and roll go to zero, and the lift gives the car room to drop
  // onto its wheels.
  car.SetPose(car.Position() + kUp * kRightingLift, FromEuler(0, car.Euler().y, 0));
}

}  // namespace Velmora
