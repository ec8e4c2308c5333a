#pragma once

#include "player/fuel_station_state.h"

#include <vector>

namespace Velmora {

class FuelStation;

namespace UI::GasStation {
class GasStationView;
}

// The player's side of the service stations: which zone the car stands in, when the station's screen opens or a boat
// is filled at a pier, and the fill that the HUD's bar runs. The scene registers it as the FuelStationState.
class GasStations : public FuelStationState {
 public:
  Ref<Player> player;
  Ref<UI::GasStation::GasStationView> gasStationView;
  std::vector<Ref<FuelStation>> stations;  // the zones, each with its icon on the map

  void FuelStation_OnTriggerEnter(Object& station, int id) override;
  void FuelStation_OnTriggerExit() override;

  // A watched ad for a fill.
  void OnGasStationRewarded();

 private:
  void OnStart() override;
  void OnPlayerFrame();
  void OnBarProgress(float progress);
  void OnBarCompleted();
  bool IsFilling() const;

  Ref<Object> isFuelStation_trans;  // the zone entered
};

}  // namespace Velmora
