#pragma once

namespace Velmora {

// What a driver asks for. Steering runs from -1 (left) to 1, the rest from 0 to 1.
struct Korvel_Inputs {
  float throttleInput = 0;
  float brakeInput = 0;
  float steerInput = 0;
  float clutchInput = 0;
  float handbrakeInput = 0;
  float boostInput = 0;
  int gearInput = 0;

  // Each form leaves the fields that it does not name as they are.
  void SetInput(float throttle, float brake, float steer) {
    throttleInput = throttle;
    brakeInput = brake;
    steerInput = steer;
  }
  void SetInput(float throttle, float brake, float steer, float handbrake) {
    SetInput(throttle, brake, steer);
    handbrakeInput = handbrake;
  }
  void SetInput(float throttle, float brake, float steer, float clutch, float handbrake) {
    SetInput(throttle, brake, steer, handbrake);
    clutchInput = clutch;
  }
  void SetInput(float throttle, float brake, float steer, float clutch, float handbrake, float boost) {
    SetInput(throttle, brake, steer, clutch, handbrake);
    boostInput = boost;
  }
};

}  // namespace Velmora
