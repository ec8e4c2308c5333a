/*
 * Turns the distance of one frame into speed and wheel revs, then lets the throttle follow the
 * speed and the gear follow the revs. Both guesses read numbers set just before them, so the order
 * matters.
 */
#include "vehicles/simulated_revs.h"

#include <utility>

#include "vehicles/driving/driving_rules.h"

namespace Velmora {
namespace {

constexpr float kIdleRpm = 900;
constexpr float kSampleInterval = 0.5f;  // seconds
constexpr float kEasingRate = 3;

}  // namespace

void SimulatedRevs::Advance(float distance, float wheelCircumference, float seconds) {
  if (seconds <= 0) return;
  speedCar = std::abs(distance) / seconds * kMetresPerSecondToKmh;
  // Covering 1 m in 0.05 s on a 2 m wheel is half a turn times 1200, so 600 rpm.
  RPM = distance / wheelCircumference * (60 / seconds);
  FollowThrottle(seconds);
  if (!gears.empty()) FollowGears();
}

void SimulatedRevs::FollowThrottle(float seconds) {
  _throttleEasing += kEasingRate * seconds;
  throttleInput = Lerp(throttleInput, _throttleTarget, _throttleEasing);
  _secondsToNextSample -= seconds;
  if (_secondsToNextSample > 0) return;

  _secondsToNextSample = kSampleInterval;
  // A steady speed counts as coasting: the throttle opens on a gain since the last sample.
  const float target = speedCar > speedCar_star ? 1 : 0;
  if (std::exchange(_throttleTarget, target) != target) _throttleEasing = 0;
  speedCar_star = speedCar;
}

void SimulatedRevs::FollowGears() {
  float revs = RPM * finalRatio * gears.at(currentGear).maxRatio;
  isRpmEngineReverse = revs < 0;
  if (isRpmEngineReverse) {
    currentGear = 0;
    revs = Clamp(-revs, kIdleRpm, gearShiftUpRPM);
  } else {
    revs = std::max(revs, kIdleRpm);
    // With gearShiftUpRPM at 6000, the gear rises above 6000 and falls below 3000, one step a
    // call.
    const int shift = revs > gearShiftUpRPM ? 1 : revs < gearShiftUpRPM / 2 ? -1 : 0;
    currentGear = std::clamp(currentGear + shift, 0, static_cast<int>(gears.size()) - 1);
  }
  isRpmEnginePlus = revs >= engineRPM;
  engineRPM = revs;
}

}  // namespace Velmora
