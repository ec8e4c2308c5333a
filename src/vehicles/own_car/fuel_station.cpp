/*
 * Counts the own car's colliders in a trigger zone and reports to the player's station state only
 * on the first one in and the last one out.
 */
#include "vehicles/own_car/fuel_station.h"

#include "engine/physics/collider.h"
#include "player/fuel_station_state.h"
#include "player/player.h"
#include "vehicles/car_player.h"

namespace Velmora {
namespace {

bool IsOwnCar(const Player& player, const Collider& other) {
  return player.carPlayer && other.GetObject().IsInside(player.carPlayer->GetObject());
}

}  // namespace

void FuelStation::OnWake() {
  if (auto* zone = GetObject().Get<Collider>()) {
    zone->OnTriggerEnter.Subscribe(this, &FuelStation::OnEnter);
    zone->OnTriggerExit.Subscribe(this, &FuelStation::OnExit);
  }
}

void FuelStation::OnEnter(Collider& other) {
  if (!player) player = Player::instance();
  // The count comes last in the condition, so foreign colliders never reach it. With three
  // colliders, only the step from 0 to 1 reports.
  if (!player || !IsOwnCar(*player, other) || _carCollidersInside++ > 0) return;
  if (const Ref<FuelStationState> state = player->Find<FuelStationState>())
    state->FuelStation_OnTriggerEnter(GetObject(), id);
}

void FuelStation::OnExit(Collider& other) {
  // At zero an exit is ignored, which keeps the count from going negative.
  if (!player || !IsOwnCar(*player, other) || _carCollidersInside == 0) return;
  if (--_carCollidersInside > 0) return;
  if (const Ref<FuelStationState> state = player->Find<FuelStationState>()) state->FuelStation_OnTriggerExit();
}

}  // namespace Velmora
