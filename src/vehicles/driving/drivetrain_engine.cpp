/*
 * Works out engine speed, wheel torque, clutch, limiter and fuel, one fixed step at a time.
 * StepEngine must follow the curve update and precede StepWheelTorque, which shares out the torque
 * it leaves in my_toWheelTorq. The clutch and the limiter run later and so act on the next step: a
 * cut at top revs opens the clutch, which takes the torque off the wheels.
 */
#include <utility>

#include "engine/core/time.h"
#include "vehicles/driving/drivetrain.h"

namespace Velmora {
namespace {

// The curve's torque is scaled by this over the engine speed, which gives a low-revving engine its pull.
constexpr float kReferenceRpm = 7000;
constexpr float kTorqueFallAtMaxRpm = 1.5f;
constexpr float kLeastCoupling = 0.02f;
constexpr float kLaunchRate = 5;  // per second
constexpr float kLeastThrottle = 0.1f;

}  // namespace

void PoweredWheels::Add(float rpm, float forwardSlip, bool gripping, int calmFrames) {
  ++count;
  rpmSum += rpm;
  fastestRpm = std::max(fastestRpm, rpm);
  forwardSlipSum += forwardSlip;
  allGripping = allGripping && gripping;
  allCalm = allCalm && calmFrames >= kCalmFrames;
}

void Drivetrain::UpdateLaunch(float seconds) {
  // Half throttle adds 2.5 a second, so it too reaches 1, in 0.4 s from zero; below the least
  // throttle the factor falls by 5 a second down to minLaunched.
  launched += (throttleInput >= kLeastThrottle ? throttleInput : -1) * kLaunchRate * seconds;
  launched = Clamp(launched, minLaunched, 1);
}

void Drivetrain::UpdateEngineCurve() {
  const float peak = maxEngineTorque + add_power_engine;
  const std::array from = {peak, maxEngineTorqueAtRPM, minEngineRPM, maxEngineRPM};
  // The exchange stores the new figures while comparing the old, so the curve is rebuilt only when
  // one has changed.
  if (!autoGenerateEngineRPMCurve || std::exchange(_curveBuiltFrom, from) == from) return;
  engineTorqueCurve = {{0, 0}, {maxEngineTorqueAtRPM, peak}, {maxEngineRPM, peak / kTorqueFallAtMaxRpm}};
}

void Drivetrain::StepEngine(const PoweredWheels& wheels, float wheelRadius) {
  poweredWheels = wheels.count;
  _minAddEngineRPM = (maxEngineRPM + 500) * Clamp01(clutchInput * launched) +
                     minEngineRPM * (1 - std::max(0.0f, engineRPM / (0.7f * maxEngineRPM)));
  // Km/h become metres a minute, then turns: 60 km/h on a 0.3 m wheel is 1000 / 1.885, about 530
  // rpm.
  _wheelRPMneedSpeed = speed * 1000 / 60 / (wheelRadius * 2 * kPi);
  engineRPM = std::max(engineRPM, minEngineRPM);

  // Spinning tyres and an open clutch both loosen the tie between the engine and the road.
  const auto sign = static_cast<float>(direction);
  const float slip = Clamp(wheels.forwardSlipSum / static_cast<float>(std::max(1, wheels.count)), -1, 1);
  const float coupling = std::max(kLeastCoupling, (1 - std::max(0.0f, slip * sign)) * (1 - clutchInput));
  const float wheelRPM2 = wheels.count > 0 ? wheels.fastestRpm * Ratio(currentGear) * sign : 0;
  // Positive when the wheels outrun the engine, which then pulls it up; a fully open clutch makes
  // it zero.
  const float baseTorque =
      coupling * (1 - clutchInput) * (wheelRPM2 - engineRPM) * (my_wheel_Inertia + my_engine_Inertia);
  const float toEngine = my_wheel_Inertia * baseTorque;
  const float toWheels = my_engine_Inertia * baseTorque;

  const auto torqueAt = [this](float rpm) {
    return engineTorqueCurve.Evaluate(rpm) * kReferenceRpm / engineRPM * launched;
  };
  // Throttle and engine braking move the revs only as far as the clutch is open; once it is
  // closed, the wheels alone do.
  const float additionRPM = torqueAt(engineRPM) * my_engine_Inertia - Square(1 - launched) * my_BackTorque2;
  engineRPM = Clamp(engineRPM + additionRPM * clutchInput + toEngine, minEngineRPM, maxEngineRPM);
  my_toWheelTorq = torqueAt(engineRPM - toWheels) * my_gearEfficiency * Ratio(currentGear);
}

void Drivetrain::StepWheelTorque() {
  motorTorque = my_toWheelTorq * launched * (1 - clutchInput) * static_cast<float>(direction) * (boostInput + 1) /
                static_cast<float>(std::max(1, poweredWheels));
  maxRPMwheel = maxEngineRPM / Ratio(currentGear);
}

void Drivetrain::StepClutch() {
  idleInput = engineRunning ? 1 - Clamp01(engineRPM / minEngineRPM) : 0;
  const bool closing = (throttleInput > 0.25f || engineRPM > minEngineRPM + 100) && !changingGear;
  // A full travel takes clutchInertia seconds, but the conditions below open the clutch at once.
  clutchInput = Clamp01(clutchInput + (closing ? -1.0f : 1.0f) * Time::kFixedStep / clutchInertia);
  if (cutGas || handbrakeInput >= 0.1f || NGear) clutchInput = 1;
}

void Drivetrain::StepRevLimiter() {
  // The gap between the two limits stops flutter: with a maximum of 7000 rpm, gas cut there
  // returns below 6650.
  if (useRevLimiter && engineRPM >= maxEngineRPM) {
    cutGas = true;
  } else if (engineRPM < 0.95f * maxEngineRPM) {
    cutGas = false;
  }
}

void Drivetrain::StepFuel() {
  if (!engineRunning || !useFuelConsumption) return;
  // The rate is what 10,000 rpm burns in a second; 5000 rpm burns half of it.
  fuelTank =
      Clamp(fuelTank - engineRPM / 10'000 * fuelConsumptionRate * Time::kFixedStep * fuelInput, 0, fuelTankCapacity);
  engineRunning = fuelTank > 0;
  fuelInput = engineRunning ? 1 : 0;
}

}  // namespace Velmora
