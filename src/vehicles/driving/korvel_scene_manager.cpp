/*
 * Keeps the reference to the player's vehicle and announces a new one.
 */
#include "vehicles/driving/korvel_scene_manager.h"

#include "engine/scene/object.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {

Korvel_SceneManager& Korvel_SceneManager::Instance() {
  static Ref<Korvel_SceneManager> instance;
  // The new manager subscribes to destroyed vehicles in OnWake.
  if (!instance) instance = Object::Create("_KorvelSceneManager").Add<Korvel_SceneManager>();
  return *instance;
}

void Korvel_SceneManager::RegisterPlayer(Korvel_VehicleController& vehicle) {
  activePlayerVehicle = vehicle;
  // The event carries no vehicle, so the reference is set first.
  OnVehicleChanged();
}

void Korvel_SceneManager::OnWake() {
  Korvel_VehicleController::OnPlayerDestroyed.Subscribe(this, &Korvel_SceneManager::Forget);
}

void Korvel_SceneManager::Forget(Korvel_VehicleController& vehicle) {
  // The destruction of another vehicle must not clear the player's.
  if (activePlayerVehicle.Get() == &vehicle) activePlayerVehicle = nullptr;
}

}  // namespace Velmora
