#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Velmora {

class Korvel_VehicleController;

// A boat's propeller and rudder, which its controller runs in place of engine, gearbox and wheels.
class BoatDrive : public Component {
 public:
  Ref<Object> propeller_boat;  // where the hull is pushed; faces astern
  Ref<Object> engine_rule;     // the rudder or outboard motor that is seen, if any
  std::vector<Ref<Object>> propellers;

  // Each frame.
  void Animate(const Korvel_VehicleController& boat);
  // Each fixed step.
  void Propel(Korvel_VehicleController& boat);

 private:
  float steerInputAngle_boat = 0;
};

}  // namespace Velmora
