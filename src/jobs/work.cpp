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

Work::Work(const WorkSite& site)
    : id(site.id),
      idNumber(site.idNumber),
      _mapIcon(site.mapIcon),
      title(site.title),
      professionId(site.professionId),
      tasks(site.tasks),
      mineResourcesId(site.mineResourcesId),
      isBuild(site.isBuild),
      resources_for_build(site.resources_for_build),
      create_exp_add(site.create_exp_add) {}

const std::vector<Ref<Work>>& Work::worksList() { return Registry(); }

float Work::GetProgressBarDuration(int taskIndex) const {
  if (professionId == 1 && taskIndex == 0) return 8;
  if (professionId == 16 && taskIndex == 1) return 1;
  return 4;
}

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
