#pragma once

#include <array>
#include <optional>

#include "engine/core/event.h"
#include "vehicles/driving/handling.h"
#include "vehicles/driving/korvel_inputs.h"

namespace Velmora {

// What the driven wheels report to the engine and the gearbox.
struct PoweredWheels {
  // A wheel counts as gripping again after this many frames without wheelspin.
  static constexpr int kCalmFrames = 25;

  int count = 0;
  float rpmSum = 0;
  float fastestRpm = -1e10f;
  float forwardSlipSum = 0;
  bool allGripping = true;  // grounded, and hardly slipping
  bool allCalm = true;      // for kCalmFrames

  void Add(float rpm, float forwardSlip, bool gripping, int calmFrames);
};

// A car's engine, clutch, gearbox and tank: the numbers between the pedals and the wheels, with no scene behind them.
// Its inherited inputs are those in force, after the gearbox and the limiter have had their say.
class Drivetrain : public Handling, public Korvel_Inputs {
 public:
  static constexpr int kReverseGear = -1;

  Event<> OnGearShifting;

  float speed = 0;  // km/h, never negative
  bool engineRunning = false;
  float engineRPM = 0;
  float fuelTank = 62;
  float fuelInput = 0;  // 1 while the engine may run
  float idleInput = 0;
  float launched = 0;  // the throttle as the engine feels it, 0..1
  bool cutGas = false;

  int currentGear = 0;
  int direction = 1;  // 1 forward, -1 reverse, 0 neutral
  bool NGear = false;
  bool changingGear = false;
  bool canGoReverseNow = false;

  int poweredWheels = 0;
  float my_toWheelTorq = 0;  // N m for all driven wheels together
  float motorTorque = 0;     // N m for each
  float maxRPMwheel = 0;

  void GearShiftUp();
  void GearShiftDown();
  void GearShiftTo(int gear);

  // Back to a cold engine in first gear.
  void ResetDrivetrain();

  // Each frame.
  void UpdateGearChange(const PoweredWheels& wheels);
  void UpdateLaunch(float seconds);

  // Each fixed step, in this order.
  void UpdateEngineCurve();
  void StepEngine(const PoweredWheels& wheels, float wheelRadius);
  void StepWheelTorque();
  // `pitch` is in degrees, nose up negative.
  void StepGearbox(const PoweredWheels& wheels, float pitch);
  void StepClutch();
  void StepRevLimiter();
  void StepFuel();

 protected:
  // Starts the change as soon as the wheels are calm, unless another has only just been made.
  void ChangeGear(int gear);

 private:
  float Ratio(int gear) const { return finalRatio * gears.at(gear).maxRatio; }
  float PredictedRpm(int gear) const { return _minAddEngineRPM + _wheelRPMneedSpeed * Ratio(gear); }
  int TopGear() const { return static_cast<int>(gears.size()) - 1; }
  std::optional<int> GearAbove(const PoweredWheels& wheels, float pitch) const;
  std::optional<int> GearBelow(const PoweredWheels& wheels) const;
  void BeginWantedChange();

  std::array<float, 4> _curveBuiltFrom{};
  float _minAddEngineRPM = 0;
  float _wheelRPMneedSpeed = 0;  // of a wheel that rolls at the car's speed
  bool _wheelsCalm = true;
  std::optional<int> _wantedGear;
  int _targetGear = kReverseGear;
  std::optional<double> _changeEndTime;
  double _lastChangeGearTime = -1;  // no change begins before this
};

}  // namespace Velmora
