/*
 * Stateless formulas that turn ground, slip and steering into grip, drag, torque and angles.
 */
#include "vehicles/driving/driving_rules.h"

namespace Velmora {

bool IsBadRoad(const WheelsByGround& wheels, bool isOffRoadCar) {
  const auto [road, rough, loose] = wheels;
  // With one wheel on road, two on rough and one on loose ground, an ordinary car is on a bad
  // road, but an off-road car is not, as 2 is not above 1 + 1.
  return isOffRoadCar ? rough > road + loose : road < rough + loose && rough > loose;
}

float BadRoadDrag(int offroadPower, bool isOffRoadCar) {
  const float drag = (1 - static_cast<float>(offroadPower) / 100) * 0.3f + 0.04f;
  return isOffRoadCar ? drag / 2 : drag;
}

float GroundGrip(int groundIndex, bool isOffRoadCar) {
  if (groundIndex == kRoadGround) return 1;
  if (groundIndex == kLooseGround) return isOffRoadCar ? 0.9f : 0.8f;
  return isOffRoadCar ? 0.8f : 0.7f;
}

std::optional<float> TractionControlled(float torque, float rpm, float forwardSlip, float slipLimit, float strength) {
  constexpr float kLeastRpm = 100;
  // Slow wheels keep their full torque, so that a car can pull away.
  if (std::abs(rpm) < kLeastRpm) return torque;
  if (forwardSlip > slipLimit) return {};
  return torque + std::min(0.0f, forwardSlip * torque * strength);
}

bool AntiLockReleases(float brakeTorque, float forwardSlip, float threshold) {
  return Clamp01(brakeTorque) * std::abs(forwardSlip) >= threshold;
}

float WheelSteerAngle(float steerInput, float angle, bool isLeft) {
  constexpr float kInner = 25.906507f;
  constexpr float kOuter = 20.695452f;
  // Negative input makes the left wheel the inner one; an angle of 40 at full lock gives about 46
  // and 37 degrees.
  const bool inner = (steerInput < 0) == isLeft;
  return steerInput * angle * 2.55f * kDegToRad * (inner ? kInner : kOuter);
}

float SkidWidth(float treadWidth, float degreesFromForward) {
  return Clamp(std::abs(1 - degreesFromForward / 90), 0.5f, 1) * treadWidth;
}

}  // namespace Velmora
