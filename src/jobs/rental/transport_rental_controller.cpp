/*
 * Runs the rental on the client: it loads the rentable trucks, asks the server for the chosen one,
 * counts the time, sends the charges and clears the truck away at the end. RentalTruck sets the
 * state, OnFrame advances the timer and calls Spend, and EndRent undoes it. OnCarSpawned tells the
 * rented truck from other cars by means of `_awaitingTruck`, which stays set from the request
 * until the truck comes or the rental ends.
 */
#include "jobs/rental/transport_rental_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/services/content.h"
#include "jobs/warehouse_cargo/warehouse_cargo_controller.h"
#include "jobs/work.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "vehicles/car_player.h"
#include "vehicles/own_car/car_access.h"
#include "world/world.h"

namespace Velmora {

void TransportRentalController::OnWake() {
  _player->OnCarSpawned.Subscribe(this, &TransportRentalController::OnCarSpawned);
}

// The trucks are hosted content, whose catalogue is there once the world is.
void TransportRentalController::OnFrame() {
  if (!_loading.IsValid() && World::IsInitialized) {
    const AssetHandle<TextAsset> trucks = Content::LoadByLabel<TextAsset>(TransportRentalData::kLabel);
    // Keeping the handle marks the load as begun, so later frames do not start another.
    _loading = trucks;
    // The lambda captures nothing and takes its values as parameters: a coroutine keeps its
    // parameters in its own frame, while captures would be lost with the temporary lambda.
    StartRoutine([](TransportRentalController* self, AssetHandle<TextAsset> load) -> Routine {
      co_await load;
      if (!load.Succeeded()) co_return;
      std::vector<TransportRentalData> datas;
      for (const std::shared_ptr<TextAsset>& file : load.Values()) {
        try {
          datas.push_back(TransportRentalData::Parse(file->bytes));
          Log::Info("Loaded: {}", file->name);
        } catch (const std::exception& error) {
          Log::Error("The rental truck {} is malformed: {}", file->name, error.what());
          // One malformed file drops the whole batch, and TransportRentalDatas stays as it was.
          co_return;
        }
      }
      std::ranges::stable_sort(datas, {}, &TransportRentalData::RentalCost);
      self->TransportRentalDatas = std::move(datas);
    }(this, trucks));
  }
  if (!IsRent) return;
  Timer += static_cast<float>(Time::Delta());
  Spend();
}

void TransportRentalController::RentalTruck(const TransportRentalData& data, const Work& site) {
  // Checked before anything changes, so a site without a place leaves a running rental alone.
  if (site.tasks.empty() || site.tasks.front().positions.empty()) {
    return Log::Error("Site {} has no place for a rented truck", site.id);
  }
  // The running rental ends first, with the truck that it rented.
  if (IsRent) EndRent();
  // Set only after EndRent, which compares the player's car with the old CurrentData to find the
  // truck to remove.
  CurrentData = data;
  const std::vector<MyTransform>& places = site.tasks.front().positions;
  const MyTransform& place = places[Random::Range(0, static_cast<int>(places.size()))];
  // Must come before IsRent is set, because SpawnRentalTruck ends a rental that is running.
  SpawnRentalTruck(data.CarId, _player->ToLocal(place.position), ToEuler(place.localRotation));
  _countSpends = 0;
  Timer = 0;
  IsRent = true;
  _awaitingTruck = true;
  OnStartRental();
}

void TransportRentalController::SpawnRentalTruck(int carId, Vec3 position, Vec3 euler) {
  Player& player = *_player;
  player.carAccess->garage_select_car_id_SpawnCar_Temp = CarAccess::kNoSlot;
  if (IsRent) EndRent();
  player.network->Send(ServerAction::SpawnRentalCar,
                       PacketWriteRequest().addVec3(player.ToWorld(position)).addVec3(euler).addInt(carId));
  player.isRentalCarSpawn = false;
}

// Sends at most one charge a call. At 0 seconds one is due, at 59 still one, at 60 two; if a long
// frame makes several due, the following frames catch up.
void TransportRentalController::Spend() {
  if (_countSpends >= ChargesDue(Timer)) return;
  ++_countSpends;
  _player->network->Send(ServerAction::CarRent, PacketWriteRequest().addByte(0).addInt(CurrentData.CarId));
}

void TransportRentalController::EndRent() {
  if (!IsRent) return;
  // Cleared before the rest, so a call to EndRent from a listener returns at once.
  IsRent = false;
  EndRentalCar();
  OnEndRental();
}

// The rented truck goes, unless another car has already taken its place.
void TransportRentalController::EndRentalCar() {
  Player& player = *_player;
  const bool truckIsHere = !_awaitingTruck && player.IsCar() && player.car_id == CurrentData.CarId;
  _awaitingTruck = false;
  if (!truckIsHere) return;
  if (player.InCar()) {
    // The car cannot go while the player sits in it, so the removal waits for the exit. The
    // subscription is made before ExitCar so that the exit is not missed, and it drops itself
    // after one use.
    _removeOnExit = true;
    player.OnExitCar.Subscribe(this, [this] {
      _player->OnExitCar.Unsubscribe(this);
      if (std::exchange(_removeOnExit, false)) _player->carAccess->RemoveCurrentCar();
    });
    player.carAccess->ExitCar();
  } else {
    player.carAccess->RemoveCurrentCar();
    if (const Ref<WarehouseCargoController> cargo = player.Find<WarehouseCargoController>()) cargo->RemoveAllResouces();
  }
}

// The server's spawn of the rented truck; any other car that comes ends the rental, having replaced the truck.
void TransportRentalController::OnCarSpawned() {
  if (!IsRent) return;
  if (_awaitingTruck && _player->car_id == CurrentData.CarId) {
    _awaitingTruck = false;
    return;
  }
  _awaitingTruck = true;  // what is there is not the truck: nothing to take away
  EndRent();
}

}  // namespace Velmora
