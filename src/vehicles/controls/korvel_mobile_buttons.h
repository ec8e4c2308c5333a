#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "vehicles/driving/korvel_inputs.h"

namespace Velmora {

class Korvel_UIController;
class Korvel_UIJoystick;
class Korvel_UISteeringWheelController;

// The on-screen driving controls: shows those of the chosen layout and sums them into one input record.
class Korvel_MobileButtons : public Component {
 public:
  // After the controls, before the vehicle.
  static constexpr CallOrder kOrder = CallOrder::Early;

  static Korvel_MobileButtons& Build(ui::Node parent);
  // Empty until the scene's group has been shown.
  static Ref<Korvel_MobileButtons> Instance() { return _instance; }

  Korvel_Inputs inputs;

  // Shows or hides the controls for the controller type. Without a vehicle it tries again a few times.
  void CheckController();

  void OnWake() override { _instance = this; }
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void ShowLayout();

  static inline Ref<Korvel_MobileButtons> _instance;

  Ref<Object> _controls;
  Ref<Korvel_UIController> gasButton;
  Ref<Korvel_UIController> brakeButton;
  Ref<Korvel_UIController> leftButton;
  Ref<Korvel_UIController> rightButton;
  Ref<Korvel_UIController> handbrakeButton;
  Ref<Korvel_UIController> NOSButton;
  Ref<Korvel_UISteeringWheelController> steeringWheel;
  Ref<Korvel_UIJoystick> joystick;
  // Where the brake stands: beside the gas, or under the left thumb while tilting steers.
  Ref<Object> orgBrakeButtonPos;
  Ref<Object> _leftThumb;
  int countCheckController = 0;
};

}  // namespace Velmora
