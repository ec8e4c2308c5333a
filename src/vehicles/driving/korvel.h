#pragma once

#include "vehicles/driving/korvel_settings.h"

namespace Velmora {

// Changes to the vehicles' shared settings that others must hear of.
class Korvel {
 public:
  static void SetController(ControllerType type);
  static void SetMobileController(MobileController type);
  static void SetBehavior(std::optional<DrivingBehavior> behavior);
};

}  // namespace Velmora
