/*
 * Chooses gears and carries out changes over time. A request becomes a wanted gear, which
 * BeginWantedChange turns into a timed change; UpdateGearChange, called each frame, retries a
 * waiting request and puts the gear in when the time is up. StepGearbox makes requests of its own
 * from engine speed, grip and slope. Reverse is not an entry in the gear list: it is gear 0 with
 * direction -1.
 */
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "vehicles/driving/drivetrain.h"
#include "vehicles/driving/korvel_settings.h"

namespace Velmora {
namespace {

// Seconds after a change before the next may begin.
constexpr double kShiftPause = 1;
// Shares of the shift-up engine speed.
constexpr float kShiftDownShare = 0.55f;
constexpr float kLandingShare = 0.9f;
constexpr float kHillHoldShare = 1.15f;
// Above this launch factor a change waits for wheelspin to end.
constexpr float kHardLaunch = 0.75f;

}  // namespace

void Drivetrain::GearShiftUp() {
  // Reverse already sits on gear 0, so going up from it asks for gear 0 again, this time forward.
  if (direction == -1) {
    ChangeGear(0);
  } else if (currentGear < TopGear()) {
    ChangeGear(currentGear + 1);
  }
}

void Drivetrain::GearShiftDown() { ChangeGear(currentGear - 1); }

void Drivetrain::GearShiftTo(int gear) {
  if (gear >= kReverseGear && gear <= TopGear() && gear != currentGear) ChangeGear(gear);
}

void Drivetrain::ResetDrivetrain() {
  static_cast<Korvel_Inputs&>(*this) = {.clutchInput = 1};
  engineRunning = cutGas = changingGear = NGear = false;
  speed = engineRPM = fuelInput = launched = motorTorque = 0;
  currentGear = 0;
  direction = 1;
  // Without this, a change begun before the reset would still finish after it.
  _wantedGear.reset();
  _changeEndTime.reset();
}

void Drivetrain::ChangeGear(int gear) {
  _wantedGear = gear;
  BeginWantedChange();
}

void Drivetrain::BeginWantedChange() {
  if (!_wantedGear || (launched > kHardLaunch && !_wheelsCalm)) return;
  // A request is kept while hard wheelspin lasts, but one that comes during the pause is dropped
  // here, not queued.
  const int gear = *std::exchange(_wantedGear, std::nullopt);
  if (Time::Now() <= _lastChangeGearTime) return;

  changingGear = true;
  _targetGear = gear;
  _changeEndTime = Time::Now() + gearShiftingDelay;
  _lastChangeGearTime = *_changeEndTime + kShiftPause;
  if (Korvel_Settings::Instance().useTelemetry) Log::Info("Shifted to: {}", gear);
  OnGearShifting();
}

void Drivetrain::UpdateGearChange(const PoweredWheels& wheels) {
  _wheelsCalm = wheels.allCalm;
  BeginWantedChange();
  // A change flagged without an end time is taken as one into reverse.
  if (changingGear && !_changeEndTime) {
    _targetGear = kReverseGear;
    _changeEndTime = Time::Now() + gearShiftingDelay;
  }
  if (!_changeEndTime || Time::Now() < *_changeEndTime) return;

  currentGear = std::max(_targetGear, 0);
  direction = NGear ? 0 : _targetGear == kReverseGear ? -1 : 1;
  changingGear = false;
  _changeEndTime.reset();
}

void Drivetrain::StepGearbox(const PoweredWheels& wheels, float pitch) {
  _wheelsCalm = wheels.allCalm;
  if (changingGear || direction == -1) return;
  if (const auto gear = GearAbove(wheels, pitch)) ChangeGear(*gear);
  if (const auto gear = GearBelow(wheels)) ChangeGear(*gear);
}

std::optional<int> Drivetrain::GearAbove(const PoweredWheels& wheels, float pitch) const {
  if (currentGear >= TopGear() || engineRPM < gearShiftUpRPM || clutchInput >= 0.3f) return {};
  if (speed <= 5 || !wheels.allGripping) return {};
  const bool climbing = currentGear <= 1 && pitch <= gearAngleNoShift;
  // Uphill the low gears hold on longer: with a shift-up speed of 6000 and a maximum of 6800, the
  // change waits for min(6900, 6700) = 6700 rpm.
  if (climbing && engineRPM < std::min(gearShiftUpRPM * kHillHoldShare, maxEngineRPM - 100)) return {};

  if (semiAutomaticGear) {
    for (int gear = TopGear(); gear > currentGear; --gear) {
      // Takes the highest gear that still lands above 5400 rpm for a shift-up speed of 6000,
      // skipping gears if it can.
      if (PredictedRpm(gear) > kLandingShare * gearShiftUpRPM) return gear;
    }
  }
  return currentGear + 1;
}

std::optional<int> Drivetrain::GearBelow(const PoweredWheels& wheels) const {
  if (currentGear < 1 || engineRPM >= kShiftDownShare * gearShiftUpRPM) return {};
  if (brakeInput >= 0.1f || handbrakeInput >= 0.1f || (!wheels.allCalm && speed > 30)) return {};
  // Finds the lowest gear that will not over-rev: from gear 4, with 8000, 5600 and 4200 rpm
  // predicted for gears 0 to 2 and a limit of 5400, it picks 2.
  int gear = 0;
  while (gear < currentGear - 1 && PredictedRpm(gear) >= kLandingShare * gearShiftUpRPM) ++gear;
  return gear;
}

}  // namespace Velmora
