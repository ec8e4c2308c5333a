#include "tuning/showroom/stand.h"

#include <algorithm>

#include "engine/core/routine.h"
#include "player/player.h"
#include "protocol/wire/feature_codes.h"
#include "tuning/tuning_data.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"

namespace Velmora {
namespace {

std::vector<Ref<Stand>>& Registry() {
  static std::vector<Ref<Stand>> stands;
  std::erase_if(stands, [](const Ref<Stand>& stand) { return !stand; });
  return stands;
}

}  // namespace

Stand* Stand::Find(int id) {
  for (const Ref<Stand>& stand : Registry()) {
    if (stand->_id == id) return &*stand;
  }
  return nullptr;
}

void Stand::OnWake() {
  Registry().emplace_back(*this);
  _popupTriggerArea->SetActive(false);
  _player = Player::instance();
  _player->network->OnGetStandData.Subscribe(this, &Stand::SetData);
  GetData();
}

void Stand::OnDestroy() {
  _car.Release();
  std::erase_if(Registry(), [this](const Ref<Stand>& stand) { return stand.Get() == this; });
}

void Stand::GetData() {
  _player->network->Send(ServerAction::CarShowroom,
                         PacketWriteRequest().addByte(static_cast<uint8_t>(ShowroomRequest::GetData)).addInt(_id));
}

// Each record for this stand replaces the last, and the car on display follows it.
void Stand::SetData(const StandData& data) {
  if (data.StandId != _id) return;
  const bool sameCar = _standData && _standData->HasCar == data.HasCar && _standData->CarId == data.CarId && _car;
  _standData = data;
  _popupTriggerArea->SetActive(data.HasCar);
  if (!data.HasCar) return _car.Release();
  if (!sameCar) StartRoutine(SpawnWhenLoaded());
}

// A car is dressed from materials of the content catalogue, which the world loads with the player.
Routine Stand::SpawnWhenLoaded() {
  while (_player && !_player->isLoadPlayerProcess) co_await NextFrame();
  if (_player) SpawnCar();
}

void Stand::SpawnCar() {
  if (!_standData || !_carController->HasCar(_standData->CarId)) return _car.Release();
  CarPlayer& car = _car.Spawn(*_carController, _standData->CarId, TuningData(), GetObject());
  car.type_car = _carController->GetTypeCar(_standData->CarId);
  _car.SetColliderLayers(StopMoveLayer);
}

}  // namespace Velmora
