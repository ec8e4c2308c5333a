#include "tuning/showroom/stand.h"

#include <algorithm>

#include "engine/core/routine.h"
#include "engine/physics/rigid_body.h"
#include "player/player.h"
#include "protocol/wire/feature_codes.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

constexpr float kSimulatedRange = 100;  // metres from the player, within which the car on display is simulated
constexpr float kAtRest = 0.05f;        // m/s, and rad/s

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

// A car on display that has come to rest is held still while the player is away, for only the player could move it:
// ten of them, with a ray cast for each wheel at every physics step, cost more than a crowd of players around.
void Stand::OnFrame() {
  const CarPlayer* car = _car.Get();
  const Ref<Object> player = _player ? _player->GetTransformPlayer() : nullptr;
  if (!car || !player) return;
  RigidBody& body = *car->CarControllerKorvel->rigid;
  if (Length(Horizontal(car->GetObject().Position() - player->Position())) < kSimulatedRange) {
    body.SetKinematic(false);
  } else if (!body.IsKinematic() && Length(body.Velocity()) < kAtRest && Length(body.AngularVelocity()) < kAtRest) {
    body.SetKinematic(true);
  }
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
