#include "jobs/work.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "player/player.h"
#include "vehicles/car_player.h"

namespace Velmora {
namespace {

std::vector<Ref<Work>>& Registry() {
  static std::vector<Ref<Work>> works;
  std::erase_if(works, [](const Ref<Work>& work) { return !work; });
  return works;
}

// Whether the collider belongs to the player's own car.
bool IsOwnCar(const Player& player, const Collider& other) {
  return player.carPlayer && other.GetObject().IsInside(player.carPlayer->GetObject());
}

}  // namespace

const std::vector<Ref<Work>>& Work::worksList() { return Registry(); }

Work* Work::Find(int id) {
  for (const Ref<Work>& work : Registry()) {
    if (work->id == id) return &*work;
  }
  return nullptr;
}

void Work::OnWake() {
  Registry().emplace_back(*this);
  if (auto* zone = GetObject().Get<Collider>()) {
    zone->OnTriggerEnter.Subscribe(this, &Work::OnZoneEnter);
    zone->OnTriggerExit.Subscribe(this, &Work::OnZoneExit);
  }
}

void Work::OnDestroy() {
  std::erase_if(Registry(), [this](const Ref<Work>& work) { return &*work == this; });
}

// A car has several colliders: it has come in with its first and gone out with its last.
void Work::OnZoneEnter(Collider& other) {
  const Ref<Player> player = Player::instance();
  if (!isTuning || !player || !IsOwnCar(*player, other) || _carCollidersInside++ > 0) return;
  OnOwnCarEntered(*this);
}

void Work::OnZoneExit(Collider& other) {
  const Ref<Player> player = Player::instance();
  if (!isTuning || !player || !IsOwnCar(*player, other) || _carCollidersInside == 0) return;
  if (--_carCollidersInside == 0) OnOwnCarLeft();
}

}  // namespace Velmora
