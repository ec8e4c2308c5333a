#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// A pedal or an arrow. It is held by any finger over it, wherever that came down, so a thumb can slide between two.
class Korvel_UIController : public Component {
 public:
  static constexpr CallOrder kOrder = CallOrder::Input;

  // A pedal (`isGasTormoz`) is on or off; anything else ramps.
  Korvel_UIController(ui::Button& button, bool isGasTormoz);

  float input = 0;  // 0..1
  bool pressing = false;

  void OnFrame() override;
  void OnDisable() override;

 private:
  Ref<ui::Button> _button;
  bool _isGasTormoz;
};

// A steering wheel that a finger turns about its hub. It springs back when it is let go.
class Korvel_UISteeringWheelController : public Component {
 public:
  static constexpr CallOrder kOrder = CallOrder::Input;

  // `area` takes the finger; `picture` turns.
  Korvel_UISteeringWheelController(ui::Element& area, ui::Element& picture);

  float input = 0;  // -1..1, in hundredths

  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Vec2 TouchFromHub() const;
  float TouchAngle() const;

  Ref<ui::Element> _area;
  Ref<ui::Element> steeringWheelTexture;
  bool steeringWheelPressed = false;
  Vec2 steeringWheelTouchPos;        // screen pixels
  float steeringWheelTempAngle = 0;  // degrees from straight up, either way
  float steeringWheelAngle = 0;      // degrees clockwise
};

// A stick that slides left and right.
class Korvel_UIJoystick : public Component {
 public:
  Korvel_UIJoystick(ui::Element& background, ui::Element& handle);

  // -1..1.
  float Horizontal() const;

  void OnWake() override;
  void OnDisable() override { MoveTo(0); }

 private:
  void OnDrag(const ui::PointerEvent& event);
  void MoveTo(float offset);

  Ref<ui::Element> backgroundSprite;
  Ref<ui::Element> handleSprite;
  float posTemp = 0;  // pixels dragged
};

}  // namespace Velmora
