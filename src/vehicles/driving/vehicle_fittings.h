#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Korvel_VehicleController;
class Light;

// Works a driven vehicle's lamps and its steering wheel. Bodies come and go, so these are found by name:
// "BrakeLamps", "ReverseLamps" and "SteeringWheel".
class VehicleFittings : public Component {
 public:
  VehicleFittings(Korvel_VehicleController& car, Light& headlight);

  void OnFrame() override;
  void OnDisable() override;

 private:
  void ShowLamps(bool braking, bool reversing);
  void TurnSteeringWheel();

  Ref<Korvel_VehicleController> _car;
  Ref<Light> _headlight;
  Ref<Object> _steeringWheel;
  bool _braking = false;
  bool _reversing = false;
  float _steeringWheelAngle = 0;
};

}  // namespace Velmora
