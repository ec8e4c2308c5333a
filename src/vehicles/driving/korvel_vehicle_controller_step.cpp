/*
 * Advances the car by one physics step: the engine and steering, then the wheel commands, then the
 * gearbox, clutch and assists. The wheels run earlier in the same step, so their contacts are
 * fresh, and one summary of the powered wheels serves both engine and gearbox. ApplyGroundRules
 * has to come before CommandWheels, since it may cancel the torque about to be handed out. A boat
 * leaves after its own propulsion, and a car on display skips the assists and fuel use.
 */
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "settings/game_settings.h"
#include "vehicles/boats/boat_drive.h"
#include "vehicles/driving/driving_rules.h"
#include "vehicles/driving/korvel_settings.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/korvel_wheel_collider.h"

namespace Velmora {
namespace {

// An ordinary car gets no more drive on a bad road above this speed, in km/h.
constexpr float kBadRoadSpeed = 40;
constexpr float kGrippingSlip = 0.3f;

}  // namespace

void Korvel_VehicleController::OnFixedStep() {
  BeginDriving();
  Object& car = GetObject();
  rigid->SetCenterOfMass(COM->LocalPosition());
  speed = Length(rigid->Velocity()) * kMetresPerSecondToKmh;
  if (isBoat) {
    if (!isGarage) boatDrive->Propel(*this);
    return;
  }

  UpdateEngineCurve();
  if (gears.empty()) {
    Log::Error("Gear can not be 0! Recreating gears...");
    InitGears(*this, RearLeftWheelCollider->wheelCollider->radius);
    currentGear = 0;
  }

  const Korvel_Settings& settings = Korvel_Settings::Instance();
  const PoweredWheels powered = ReadPoweredWheels();
  UpdateSteerAngle();
  StepEngine(powered, FrontLeftWheelCollider->wheelCollider->radius);
  // Between the two conditions the last answer stands. Without autoReverse, braking from speed
  // clears the flag, and holding the pedal down to a standstill keeps it cleared. The driver must
  // ease below half at under 5 km/h before ChooseDirection will accept a fresh press as reverse.
  if (settings.autoReverse || (brakeInput < 0.5f && speed < 5)) {
    canGoReverseNow = true;
  } else if (brakeInput > 0 && ForwardSpeed() > 1) {
    canGoReverseNow = false;
  }
  StepWheelTorque();
  ApplyGroundRules();
  CommandWheels();
  if (canControl) {
    if (settings.useAutomaticGear) StepGearbox(powered, DeltaAngle(0, car.Euler().x));
    StepClutch();
  }

  if (!isGarage) {
    AntiRollBars();
    isGrounded = std::ranges::all_of(allWheelColliders, [](const auto& wheel) { return wheel->isGrounded; });
    // Refreshes the slips and the drift angle that the helpers and CheckESP below work from, so it
    // must precede them.
    UpdateDrift();
    StepRevLimiter();
    if (useTurbo) Turbo();
    if (useNOS) Boost();
    // Compared across StepFuel so that the tank running empty is saved once, at the step where it
    // happens.
    const bool hadFuel = fuelTank > 0;
    StepFuel();
    if (hadFuel && fuelTank <= 0) SaveFuel();
    if (useEngineHeat) EngineHeat();
    if (steeringHelper) SteeringHelper();
    TractionHelper();
    if (angularDragHelper) AngularDragHelper();
    // CommandWheels has already run, so these flags reach the wheels' brakes at the next step.
    CheckESP();
  }
  rigid->AddForce(-car.Up() * speed * downForce);
}

PoweredWheels Korvel_VehicleController::ReadPoweredWheels() const {
  PoweredWheels powered;
  for (const auto& wheel : allWheelColliders) {
    if (!wheel->canPower) continue;
    powered.Add(wheel->wheelRPM, wheel->forwardSlip, wheel->isGrounded && wheel->totalSlip <= kGrippingSlip,
                wheel->totalSlipNO);
  }
  return powered;
}

void Korvel_VehicleController::UpdateSteerAngle() {
  steerAngle = isTrack ? trackCurveSteer.Evaluate(speed)
                       : Lerp(orgSteerAngle, highspeedsteerAngle, speed / highspeedsteerAngleAtspeed);
  const GameSettings& settings = GameSettings::Instance();
  if (isWebGL || settings.CarControl() == MobileController::TouchScreen) {
    // Sensitivity scales the lock but cannot open it past the lock at rest: with 40 degrees at
    // rest, 25 at this speed and a sensitivity of 2, the result is 40, not 50.
    steerAngle = Clamp(steerAngle * settings.ControlSensitivityValue(), -orgSteerAngle, orgSteerAngle);
  }
}

void Korvel_VehicleController::ApplyGroundRules() {
  WheelsByGround wheels{};
  // A wheel in the air adds 0, so only wheels that touch the ground are counted.
  for (const auto& wheel : allWheelColliders) wheels[wheel->groundIndex] += wheel->isGrounded;
  const bool bad = IsBadRoad(wheels, isOffRoadCar);
  // Limits the speed without braking: at 45 km/h the wheels get no drive, at 39 they are driven
  // again.
  if (bad && !isOffRoadCar && speed > kBadRoadSpeed) motorTorque = 0;
  rigid->drag = bad ? BadRoadDrag(offroadPower, isOffRoadCar) : _dragFloatStart;
  // The flag is shared by all cars, so one on display must not change it.
  if (!isGarage) SetBadRoad(bad);
}

void Korvel_VehicleController::CommandWheels() {
  // Cleared first because the wheels only raise these flags: one wheel's intervention marks the
  // whole car.
  ABSAct = TCSAct = false;
  for (const auto& wheel : allWheelColliders) {
    wheel->ApplyMotorTorque(wheel->canPower ? motorTorque * wheel->powerMultiplier : 0, maxRPMwheel);
    if (wheel->canSteer) wheel->ApplySteering(steerInput * wheel->steeringMultiplier, steerAngle);
    const float pedal = wheel->canBrake ? brakeInput * wheel->brakingMultiplier : 0;
    const float lever = wheel->canHandbrake && handbrakeInput > 0.5f ? wheel->handbrakeMultiplier : 0;
    // The stronger of pedal and handbrake counts, not their sum: half pedal and a full lever, with
    // multipliers of 1, give brakeTorque once, not one and a half times. The ESP share comes on
    // top.
    wheel->ApplyBrakeTorque(brakeTorque * std::max(pedal, lever) + wheel->StabilityBrakeTorque());
  }
}

}  // namespace Velmora
