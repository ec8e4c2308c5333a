#include "places/teleport_car_trigger.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "player/player.h"
#include "vehicles/car_player.h"

namespace Velmora {

void TeleportCarTrigger::OnWake() {
  GetObject().Require<Collider>().OnTriggerStay.Subscribe(this, &TeleportCarTrigger::Push);
}

void TeleportCarTrigger::Push(Collider& intruder) {
  const Ref<Player> player = Player::instance();
  if (Time::Real() < _teleportTime || !player || !player->isLoadPlayerProcess || !player->carPlayer) return;
  Object& car = player->carPlayer->GetObject();
  // Zones notice people too, and someone on foot must not send their parked car wandering.
  if (!intruder.GetObject().IsInside(car)) return;

  _teleportTime = Time::Real() + _teleportCooldown;
  player->carPlayer->TeleportFix();
  car.Translate(Normalized(Horizontal(car.Position() - GetObject().Position())) * _teleportDistance);
}

}  // namespace Velmora
