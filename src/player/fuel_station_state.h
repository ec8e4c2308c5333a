#pragma once

#include "engine/scene/component.h"
#include "player/player.h"

namespace Velmora {

// The player's stop at a service station: a land station or a pier whose zone the car stands in, and the fill that
// runs. The gas stations (economy/gas_station/) are one, registered with the player under this type; what lies below
// them (getting out of the car, the map's close button, the station zones) reads it.
class FuelStationState : public Component {
 public:
  bool isFuelStation = false;         // the car stands in a land station's zone and the screen has not opened yet
  bool isFuelStation_pier = false;    // a boat stands in a pier station's zone
  bool isFuelStation_OK = false;      // the screen has been handled at this stop, or a paid fill runs
  float isFuelStation_startFuel = 0;  // litres or ampere-hours in the tank when the fill began
  int isFuelStation_id = -1;          // of the station whose zone was entered

  // The station zones report the player's car; `station` is the zone's object.
  virtual void FuelStation_OnTriggerEnter(Object& station, int id) = 0;
  virtual void FuelStation_OnTriggerExit() = 0;
};

// While the station's screen or a paid fill holds the car at the pumps.
inline bool IsAtFuelStation(const Player& player) {
  const Ref<FuelStationState> state = player.Find<FuelStationState>();
  return state && state->isFuelStation_OK;
}

}  // namespace Velmora
