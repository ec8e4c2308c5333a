/*
 * Writes choices into the one shared Korvel_Settings, and then raises the scene manager's events
 * for the controller and the behaviour, so that listeners read the new values.
 */
#include "vehicles/driving/korvel.h"

#include "engine/core/log.h"
#include "vehicles/driving/korvel_scene_manager.h"

namespace Velmora {

Korvel_Settings& Korvel_Settings::Instance() {
  static Korvel_Settings settings;
  return settings;
}

void Korvel::SetController(ControllerType type) {
  // Choosing the current controller again raises no event.
  if (std::exchange(Korvel_Settings::Instance().controllerType, type) == type) return;
  Korvel_SceneManager::OnControllerChanged();
}

void Korvel::SetMobileController(MobileController type) {
  constexpr std::array kNames = {"TouchScreen", "SteeringWheel", "Gyro", "Joystick"};
  // at() throws for a value without a name, before the setting is touched.
  Log::Info("Mobile Controller has been changed to {}", kNames.at(static_cast<size_t>(type)));
  Korvel_Settings::Instance().mobileController = type;
}

void Korvel::SetBehavior(std::optional<DrivingBehavior> behavior) {
  Korvel_Settings::Instance().behavior = behavior;
  Korvel_SceneManager::OnBehaviorChanged();
}

}  // namespace Velmora
