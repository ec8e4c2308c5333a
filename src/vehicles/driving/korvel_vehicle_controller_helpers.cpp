#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/korvel_wheel_collider.h"

namespace Velmora {
namespace {

// The tail may step out this many degrees before the car counts as drifting.
constexpr float kFreeSlipAngle = 5;
constexpr float kLeastDriftSpeed = 4;  // m/s
constexpr float kFullBoostReserve = 100;
constexpr float kFullTurbo = 30;
constexpr float kAirTemperature = 15;
constexpr float kBoilingTemperature = 110;

float SidewaysSlip(const Korvel_WheelCollider& left, const Korvel_WheelCollider& right) {
  return left.wheelCollider->Hit().sidewaysSlip + right.wheelCollider->Hit().sidewaysSlip;
}

void AntiRollBar(WheelCollider& left, WheelCollider& right, float stiffness) {
  left.extraLoad = (left.Compression() - right.Compression()) / left.bumpTravel * stiffness;
  right.extraLoad = -left.extraLoad;
}

}  // namespace

void Korvel_VehicleController::AntiRollBars() {
  AntiRollBar(*FrontLeftWheelCollider->wheelCollider, *FrontRightWheelCollider->wheelCollider, antiRollFrontHorizontal);
  AntiRollBar(*RearLeftWheelCollider->wheelCollider, *RearRightWheelCollider->wheelCollider, antiRollRearHorizontal);
}

void Korvel_VehicleController::UpdateDrift() {
  frontSlip = SidewaysSlip(*FrontLeftWheelCollider, *FrontRightWheelCollider);
  rearSlip = SidewaysSlip(*RearLeftWheelCollider, *RearRightWheelCollider);
  const float beyond = std::max(0.0f, std::atan(std::abs(rearSlip) / 2) * kRadToDeg - kFreeSlipAngle);
  driftAngle = ForwardSpeed() > kLeastDriftSpeed ? Sign(rearSlip) * beyond / std::max(steerAngle, 1.0f) : 0;
}

// Takes away turning that the tyres could not follow, which is what would otherwise grow into a spin. The handbrake
// asks for exactly that, so it mostly stands aside then.
void Korvel_VehicleController::SteeringHelper() {
  constexpr float kGrip = 1.1f;
  constexpr float kHandbrakeShare = 0.05f;
  if (!isGrounded || ForwardSpeed() < kLeastDriftSpeed) return;
  const Vec3 up = GetObject().Up();
  const float turn = glm::dot(rigid->AngularVelocity(), up);
  const float followable = kGrip * Physics::kGravity / ForwardSpeed();
  // Once the tail is out, any further turn into the slide is too much.
  const float allowed =
      turn * rearSlip < 0 ? followable * (1 - InverseLerp(0.4f, 1.2f, std::abs(rearSlip))) : followable;
  const float excess = turn - Clamp(turn, -allowed, allowed);
  const float strength = steeringHelperStrength * Lerp(1, kHandbrakeShare, handbrakeInput);
  rigid->AddTorque(-up * excess * strength, Push::VelocityChange);
}

// Loosens the front tyres while the tail slides, so that they do not lever the car round.
void Korvel_VehicleController::TractionHelper() {
  constexpr float kGain = 4;
  const float loss = tractionHelper && isGrounded && handbrakeInput <= 0
                         ? Clamp01(std::abs(rearSlip)) * tractionHelperStrength * kGain
                         : 0;
  for (const auto& wheel : {FrontLeftWheelCollider, FrontRightWheelCollider}) {
    wheel->tractionHelpedSidewaysStiffness = Clamp(1 - loss, wheel->minSidewaysStiffness, wheel->maxSidewaysStiffness);
  }
}

void Korvel_VehicleController::AngularDragHelper() {
  constexpr float kDragPerKmh = 0.1f;
  rigid->angularDrag = _angularDragStart + speed * kDragPerKmh * angularDragHelperStrength;
}

void Korvel_VehicleController::CheckESP() {
  underSteering = ESP && std::abs(frontSlip) >= ESPThreshold;
  overSteering = ESP && std::abs(rearSlip) >= ESPThreshold;
  ESPAct = underSteering || overSteering;
}

void Korvel_VehicleController::Turbo() {
  constexpr float kSpoolRate = 4;
  turboBoost = Lerp(turboBoost, kFullTurbo * throttleInput * engineRPM / maxEngineRPM, kSpoolRate * Time::kFixedStep);
}

// The bottle refills only while its button is up, or a held button would stutter at the reserve.
void Korvel_VehicleController::Boost() {
  const float refill = inputs.boostInput > 0 ? 0 : kFullBoostReserve / NoSRegenerateTime;
  NoS = Clamp(NoS + (refill - NoSConsumption * boostInput) * Time::kFixedStep, 0, kFullBoostReserve);
}

// The thermostat opens at the threshold; only long running at the limiter or on boost outruns it.
void Korvel_VehicleController::EngineHeat() {
  const float heating = engineRunning ? engineHeatRate * (Square(engineRPM / maxEngineRPM) + boostInput + 0.2f) : 0;
  const float radiator = std::max(0.0f, engineHeat - engineCoolingWaterThreshold) / 35;
  const float cooling = engineCoolRate * (radiator + 0.1f);
  engineHeat = Clamp(engineHeat + (heating - cooling) * Time::kFixedStep, kAirTemperature, kBoilingTemperature);
}

}  // namespace Velmora
