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
  Ref<Korvel_UIController> _gasButton;
  Ref<Korvel_UIController> _brakeButton;
  Ref<Korvel_UIController> _leftButton;
  Ref<Korvel_UIController> _rightButton;
  Ref<Korvel_UIController> _handbrakeButton;
  Ref<Korvel_UIController> _nosButton;
  Ref<Korvel_UISteeringWheelController> _steeringWheel;
  Ref<Korvel_UIJoystick> _joystick;
  // Where the brake stands: beside the gas, or under the left thumb while tilting steers.
  Ref<Object> _brakeHome;
  Ref<Object> _leftThumb;
  int _countCheckController = 0;
};

}  // namespace Velmora
