#pragma once

#include "vehicles/driving/korvel_inputs.h"

namespace Velmora {

// Reads the driver's inputs from whatever the settings' controller type names.
class Korvel_InputManager {
 public:
  // One shared record, refilled by each call.
  static const Korvel_Inputs& GetInputs();
};

}  // namespace Velmora
