#pragma once

#include <vector>

#include "vehicles/driving/handling.h"

namespace Velmora {

// Guesses the throttle, gear and engine speed of a car that is only seen moving, so that it can be heard.
struct SimulatedRevs {
  // For a frame of `seconds` in which the car covered `distance` metres; negative when backing.
  void Advance(float distance, float wheelCircumference, float seconds);

  std::vector<Gear> gears;
  float finalRatio = 1;
  float gearShiftUpRPM = 0;
  float maxEngineRPM = 0;

  float speedCar = 0;       // km/h
  float speedCar_star = 0;  // when the throttle was last chosen
  float RPM = 0;            // of the wheels
  float engineRPM = 0;
  int currentGear = 0;
  bool isRpmEnginePlus = false;
  bool isRpmEngineReverse = false;
  float throttleInput = 1;

 private:
  void FollowThrottle(float seconds);
  void FollowGears();

  float _throttleTarget = 1;
  float _throttleEasing = 0;
  float _secondsToNextSample = 0;
};

}  // namespace Velmora
