#pragma once

#include "engine/core/math.h"

namespace Velmora {

// After a long jump across the world the character is held in place, behind the loading screen, until there is ground.
struct ArrivalWait {
  bool IsPending() const { return isExitCarDelivery || isTaxi || isTaxiCar; }

  bool isExitCarDelivery = false;  // it only waits
  bool isTaxi = false;             // and is then put on the ground nearby
  bool isTaxiCar = false;          // the player's car is to be put on the ground nearby
  Vec3 posExitCarDelivery;         // where the character is held; local
  double taxiStartTime = 0;        // frame clock: the wait lasts at least until then
  double taxiTeleportTime = 0;     // frame clock: no placement is tried before then
};

}  // namespace Velmora
