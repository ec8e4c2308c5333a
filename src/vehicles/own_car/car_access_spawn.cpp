/*
 * Asks the server for a car or boat and, when the answer comes, puts that vehicle into the world
 * and hands it to the player. Requests send their place in world coordinates, and `_SpawnCar`
 * turns the answer's place back into a local one. The two halves share
 * `garage_select_car_id_SpawnCar_Temp`: a request stores the slot there, and the sale and
 * availability checks read it later. Removal empties the same player handles that the spawn fills,
 * so a new car always replaces the old one.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "places/interiors/interior_changer.h"
#include "player/item_hunt_state.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/my_cars.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/own_car/car_access.h"
#include "vehicles/own_car/places_for_cars.h"
#include "vehicles/passengers/passengers_panel.h"
#include "vehicles/passengers/remote_rides.h"
#include "world/scenery/get_waves.h"

namespace Velmora {
namespace {

constexpr double kSpawnPause = 2;   // seconds
constexpr float kSpawnLift = 1.5f;  // metres

}  // namespace

bool CarAccess::CanSpawnCar() const {
  // `lastTimeSendSpawn` holds a time to come: a request at 10.0 sets it to 12.0, and until then
  // this is false.
  return !player->_interiorChanger->IsInsideOrLoading() && Time::Now() >= lastTimeSendSpawn;
}

void CarAccess::SpawnCar(int slotIndex) {
  // The character is left behind while the player drives.
  SpawnCar(slotIndex, player->GetTransformPlayer()->Position(), {0, CalledCarHeading(*player), 0});
}

void CarAccess::SpawnCar(int slotIndex, Vec3 position, Vec3 rotation) {
  // The pause and the search for a place come before anything is stored or sent, so a call that
  // fails here leaves the slot of the current car as it was.
  if (!CanSpawnCar()) return;
  const std::optional<Vec3> place = TryFindSpawnCarPosition(*player, position, rotation.y);
  if (!place) return;
  garage_select_car_id_SpawnCar_Temp = slotIndex;
  player->network->Send(ServerAction::SpawnCar,
                        PacketWriteRequest().addVec3(player->ToWorld(*place)).addVec3(rotation).addInt(slotIndex));
  OnCarSpawned();
}

void CarAccess::SpawnBoat(const Object& launchPoint, int boatId) {
  // The spawn lifts what it places by kSpawnLift, which sets the boat on the waves.
  Vec3 place = launchPoint.Position();
  // With waves at 2 m this sends 0.5 m, and the lift of 1.5 m brings the boat back to 2 m.
  place.y = GetWaves::GetWaveHeight(place) - kSpawnLift;
  const Vec3 euler = launchPoint.Euler();
  // fmod keeps the sign of its input, hence the second round: -30 gives 330, and 370 gives 10.
  const auto positive = [](float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); };
  // With no slot and the rental flag cleared below, `_SpawnCar` looks the boat up in the garage by
  // its model.
  garage_select_car_id_SpawnCar_Temp = kNoSlot;
  player->network->Send(ServerAction::SpawnBoat, PacketWriteRequest()
                                                     .addVec3(player->ToWorld(place))
                                                     .addVec3({positive(euler.x), positive(euler.y), positive(euler.z)})
                                                     .addInt(boatId));
  player->isRentalCarSpawn = false;
  player->network->ads->ShowInterstitialAd(InterstitialType::SpawnBoat);
}

// Runs as the request leaves, not when the car appears, so the pause holds even if no answer
// comes.
void CarAccess::OnCarSpawned() {
  lastTimeSendSpawnToServer = Time::Now();
  lastTimeSendSpawn = Time::Now() + kSpawnPause;
  player->playerUI->CloseMobile();
  player->network->ads->ShowInterstitialAd(InterstitialType::SpawnCar);
}

void CarAccess::_SpawnCar(int carId, const TuningData& tuning, Vec3 position, Vec3 rotation) {
  // Checked before the old car is removed: a bad answer leaves the player with the car he has.
  if (!player->carController->HasCar(carId) || !IsFinite(position) || !IsFinite(rotation)) {
    Log::Error("Cannot spawn car {}: it is not in the catalogue, or its place is not a number", carId);
    return;
  }
  // Must be read before the removal, which takes a driver from the wheel.
  const bool wasDriving = player->InCar();
  RemoveCurrentCar();

  CarPlayer& car =
      player->carController->SpawnPlayerCar(carId, player->ToLocal(position) + kUp * kSpawnLift, rotation, false, true);
  player->car = car.GetObject();
  player->carPlayer = car;
  player->car_Korvel = car.CarControllerKorvel;
  player->rigid = car.CarControllerKorvel->rigid;
  player->car_id = carId;
  // A car that the server parked unasked, as it does a newcomer's first, is the first of the garage with its model.
  if (garage_select_car_id_SpawnCar_Temp == kNoSlot && !player->isRentalCarSpawn) {
    // Garage models 4, 7, 7 and car 7 give slot 1. Without a match the slot stays `kNoSlot`.
    const std::vector<MyCars>& garage = player->playerUI->myCars;
    const auto slot = std::ranges::find(garage, carId, &MyCars::id);
    if (slot != garage.end()) garage_select_car_id_SpawnCar_Temp = static_cast<int>(slot - garage.begin());
  }
  car.SetTuning(&tuning);
  const Ref<ItemHuntState> hunt = player->Find<ItemHuntState>();
  car.SetOffroadPowerBoost(hunt && hunt->ItemHuntOffroadPowerBoost);
  car.CarControllerKorvel->useFuelConsumption = true;
  player->playerUI->panelPlayersCar->Clear();
  player->OnCarSpawned();
  if (!wasDriving) return;

  // The removal above ended the drive, so a driver is seated again, once the handles point to the
  // new car.
  TakeTheWheel();
  car.CarControllerKorvel->StartEngine(true);
}

// Leaves the garage slot alone on purpose: during a respawn it already names the new car.
// `RemoveCarAfterSale` clears it itself.
void CarAccess::RemoveCurrentCar() {
  if (!player->IsCar()) return;
  if (player->InCar()) {
    // Done while `car` is still set, so that the character turns up at the car and not where he
    // was left.
    player->transform_PlayerController->SetPosition(player->car->Position());
    LeaveTheWheel();
  }
  // The pool keeps the car; its passengers' plates and characters go back to theirs.
  if (const Ref<RemoteRides> registry = player->Find<RemoteRides>()) {
    for (int seat = 0; seat < std::ssize(player->carPlayer->playersPlaces); ++seat) {
      registry->ClearPassenger(*player->carPlayer, seat);
    }
  }
  player->carPlayer->Release();
  player->car = nullptr;
  player->carPlayer = nullptr;
  player->car_Korvel = nullptr;
  player->rigid = nullptr;
  player->arrival.isTaxiCar = false;
}

void CarAccess::CheckCarToRemove(int slotId) {
  if (slotId != garage_select_car_id_SpawnCar_Temp) return;
  // A driver has to get out first, and the exit is only a request. The slot is kept here so that
  // `RemoveCarAfterSale` can finish the job later.
  _currentSlotToRemove = slotId;
  player->InCar() ? ExitCar() : RemoveCarAfterSale();
}

void CarAccess::RemoveCarAfterSale() {
  // An empty optional equals no slot, so without a pending sale nothing happens. Nor does it if a
  // car from another slot has been spawned since.
  if (_currentSlotToRemove != garage_select_car_id_SpawnCar_Temp) return;
  RemoveCurrentCar();
  _currentSlotToRemove.reset();
  garage_select_car_id_SpawnCar_Temp = kNoSlot;
}

bool CarAccess::IsCurrentCarAvailable() const {
  const std::vector<MyCars>& garage = player->playerUI->myCars;
  const int slot = garage_select_car_id_SpawnCar_Temp;
  // The bounds come first: `kNoSlot`, or a slot past the end of the garage, gives false without
  // touching the list.
  return slot >= 0 && slot < std::ssize(garage) && garage[slot].Status == MyCars::StatusType::Available;
}

}  // namespace Velmora
