/*
 * Shows a cargo bay while the player drives a truck that can haul, and opens the bay's screen
 * while the truck stands in it. Getting in or out switches the zone; the zone's trigger then
 * counts the truck's colliders to show and hide the screen.
 */
#include "jobs/warehouse_cargo/cargo_markers.h"

#include "engine/physics/collider.h"
#include "jobs/catalogue/warehouse_cargo_data.h"
#include "jobs/warehouse_cargo/warehouse_cargo_controller.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "uikit/popup.h"

namespace Velmora {

void CargoMarker::OnWake() {
  _player = Player::instance();
  zone->SetActive(false);
  if (!_player) return;
  _player->OnEnterCar.Subscribe(this, &CargoMarker::OnEnterCar);
  _player->OnExitCar.Subscribe(this, &CargoMarker::OnExitCar);
  Collider& trigger = zone->Require<Collider>();
  trigger.OnTriggerEnter.Subscribe(this, &CargoMarker::Enter);
  trigger.OnTriggerExit.Subscribe(this, &CargoMarker::Exit);
}

void CargoMarker::OnEnterCar() {
  const Ref<WarehouseCargoController> cargo = _player->Find<WarehouseCargoController>();
  const bool hauls = cargo && cargo->WarehouseCargoData && cargo->WarehouseCargoData->ValidateCar(_player->car_id);
  zone->SetActive(hauls && !_player->isWork && !_player->playerUI->isWorkOneTime);
}

void CargoMarker::OnExitCar() {
  zone->SetActive(false);
  // Reset here because the player can get out inside the bay; Exit ignores collider exits that
  // arrive after the count is zero.
  _carCollidersInside = 0;
  if (screen) screen->Hide();
}

// A car has several colliders: it has come in with its first and gone out with its last.
void CargoMarker::Enter(Collider& other) {
  // With three colliders the count goes 0, 1, 2, 3, and only the first step shows the screen.
  if (other.GetObject().Layer() != Layers::kCarCollision || _carCollidersInside++ > 0) return;
  if (screen) screen->Show();
}

void CargoMarker::Exit(Collider& other) {
  if (other.GetObject().Layer() != Layers::kCarCollision || _carCollidersInside == 0) return;
  if (--_carCollidersInside == 0 && screen) screen->Hide();
}

}  // namespace Velmora
