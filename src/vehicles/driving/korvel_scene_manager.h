#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Velmora {

class Korvel_VehicleController;

// Knows which vehicle is the player's, so that the controls, the dashboard and the cameras can follow it.
class Korvel_SceneManager : public Component {
 public:
  // The scene's own, made at first use.
  static Korvel_SceneManager& Instance();

  static inline Event<> OnControllerChanged;
  static inline Event<> OnBehaviorChanged;
  static inline Event<> OnVehicleChanged;

  Ref<Korvel_VehicleController> activePlayerVehicle;

  void RegisterPlayer(Korvel_VehicleController& vehicle);

  void OnWake() override;

 private:
  void Forget(Korvel_VehicleController& vehicle);
};

}  // namespace Velmora
