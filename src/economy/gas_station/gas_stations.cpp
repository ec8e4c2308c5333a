#include "economy/gas_station/gas_stations.h"

#include <algorithm>

#include "economy/gas_station/gas_station_view.h"
#include "navigation/map/map.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/own_car/fuel_station.h"

namespace Velmora {
namespace {

// km/h below which a car in a zone counts as stopped at the pumps, and a boat at the pier.
constexpr float kStoppedAtPumps = 10;
constexpr float kStoppedAtPier = 5;

}  // namespace

void GasStations::OnStart() {
  player->OnUpdate.Subscribe(this, &GasStations::OnPlayerFrame);
  ProgressBar& bar = *player->playerUI->progressBar;
  bar.OnProgress.Subscribe(this, &GasStations::OnBarProgress);
  bar.OnCompleted.Subscribe(this, &GasStations::OnBarCompleted);
  // Each station on the map and the minimap, numbered as its screen is.
  if (const Ref<Map>& map = player->playerUI->map) {
    for (const Ref<FuelStation>& station : stations) {
      map->CreateIcon(IconType::GasPump, player->ToWorld(station->GetObject().Position()), station->id + 1);
    }
  }
}

void GasStations::FuelStation_OnTriggerEnter(Object& station, int id) {
  const Korvel_VehicleController* car = player->car_Korvel.Get();
  if (!car) return;
  if (car->isBoat) {
    isFuelStation = false;
    isFuelStation_pier = true;
  } else if (car->useFuelConsumption) {
    isFuelStation = true;
    isFuelStation_pier = false;
    isFuelStation_trans = station;
    isFuelStation_id = id;
  }
}

void GasStations::FuelStation_OnTriggerExit() {
  isFuelStation = false;
  isFuelStation_pier = false;
  if (!player->playerUI->progressBar->isProgressBar) isFuelStation_OK = false;
  if (gasStationView->IsActive()) gasStationView->Hide();
}

// The screen opens once per stop, when the car has all but stopped in the zone.
void GasStations::OnPlayerFrame() {
  const Korvel_VehicleController* car = player->car_Korvel.Get();
  if (!player->InCar() || !car) return;
  const bool bar = player->playerUI->progressBar->isProgressBar;
  if (isFuelStation && player->speed < kStoppedAtPumps && !bar && !isFuelStation_OK) {
    gasStationView->SetValues(car->fuelTank, car->fuelTankCapacity);
    gasStationView->Show();
    isFuelStation_OK = true;
    isFuelStation = false;
  }
  if (isFuelStation_pier && player->speed < kStoppedAtPier && !bar) {
    gasStationView->FuelStationPier();
    isFuelStation_pier = false;
  }
}

bool GasStations::IsFilling() const {
  return (isFuelStation_OK || gasStationView->IsFuelStationPierr) && gasStationView->FuelBuy > 0;
}

void GasStations::OnBarProgress(float progress) {
  Korvel_VehicleController* car = player->car_Korvel.Get();
  if (!IsFilling() || !car) return;
  car->fuelTank = std::min(isFuelStation_startFuel + gasStationView->FuelBuy * progress, car->fuelTankCapacity);
}

void GasStations::OnBarCompleted() {
  if (!IsFilling()) return;
  // The tank never takes more than it holds, whatever was bought.
  if (Korvel_VehicleController* car = player->car_Korvel.Get()) {
    car->fuelTank = std::min(isFuelStation_startFuel + gasStationView->FuelBuy, car->fuelTankCapacity);
  }
  isFuelStation_OK = false;
  gasStationView->IsFuelStationPierr = false;
  gasStationView->FuelBuy = 0;
  isFuelStation_startFuel = 0;
  player->EngineCarOnOff(true);
}

void GasStations::OnGasStationRewarded() { gasStationView->GasStationClickBuy(UI::GasStation::kFree); }

}  // namespace Velmora
