/*
 * Keeps the list of resources in the player's truck, from LoadCargo until they are invested in the
 * construction project or the truck is gone. `_loadedCar` remembers which truck was loaded:
 * OnFrame compares it with the player's present one, and the load object is switched only on that
 * truck. Unloading lowers an entry's Count first; erasing the entry is a separate step.
 */
#include "jobs/warehouse_cargo/warehouse_cargo_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "jobs/catalogue/warehouse_cargo_data.h"
#include "jobs/warehouse_cargo/construction_needs.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "vehicles/car_player.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {

void WarehouseCargoController::OnWake() {
  try {
    WarehouseCargoData = &Velmora::WarehouseCargoData::BuiltIn();
  } catch (const std::exception& error) {
    Log::Error("The warehouse's cargo table could not be read: {}", error.what());
  }
}

// The truck has gone, by whatever way: its load goes with it.
void WarehouseCargoController::OnFrame() {
  if (!Resources.empty() && player->carPlayer != _loadedCar) RemoveAllResouces();
}

void WarehouseCargoController::LoadCargo(std::vector<Resource> resources) {
  Resources = std::move(resources);
  _loadedCar = player->carPlayer;
  ShowCarCargoObject(true);
}

int WarehouseCargoController::RequiredCount(ResourceType type) const {
  const Ref<ConstructionNeeds> project = player->Find<ConstructionNeeds>();
  return project ? std::max(0, project->GetRequiredResourcesCount(type)) : 0;
}

void WarehouseCargoController::UnloadResoruce(Resource& resource) {
  // With 50 loaded and 30 needed, 30 are invested and 20 stay; with 30 loaded and 50 needed, the
  // entry ends at 0. It isn't erased here, because UnloadAllResources is looping over the vector.
  const int amount = std::min(RequiredCount(resource.ResourceType), std::max(0, resource.Count));
  if (const Ref<ConstructionNeeds> project = player->Find<ConstructionNeeds>(); project && amount > 0) {
    project->Invest(resource.ResourceType, amount);
  }
  resource.Count -= amount;
  if (player->playerUI) player->playerUI->DegreaseResource(resource.ResourceType, amount);
  DisableCarCargoObject();
}

void WarehouseCargoController::UnloadAllResources() {
  for (Resource& resource : Resources) UnloadResoruce(resource);
  std::erase_if(Resources, [](const Resource& resource) { return resource.Count <= 0; });
  DisableCarCargoObject();
}

void WarehouseCargoController::RemoveResource(ResourceType type) {
  const auto found = std::ranges::find(Resources, type, &Resource::ResourceType);
  if (found != Resources.end()) Resources.erase(found);
  DisableCarCargoObject();
}

void WarehouseCargoController::RemoveAllResouces() {
  Resources.clear();
  // `_loadedCar` is cleared last, because ShowCarCargoObject does nothing without it and the load
  // object would stay visible.
  DisableCarCargoObject();
  _loadedCar = nullptr;
}

void WarehouseCargoController::DisableCarCargoObject() {
  // The counts are tested, not whether the list is empty, so entries left at 0 don't keep the
  // object visible.
  if (std::ranges::none_of(Resources, [](const Resource& resource) { return resource.Count != 0; })) {
    ShowCarCargoObject(false);
  }
}

// Only on the truck that was loaded: another car's load object is another job's.
void WarehouseCargoController::ShowCarCargoObject(bool shown) const {
  if (!_loadedCar || player->carPlayer != _loadedCar) return;
  if (player->car_Korvel && player->car_Korvel->loadObject) player->car_Korvel->loadObject->SetActive(shown);
}

}  // namespace Velmora
