/*
 * Turns touches into driving input for three kinds of control. Buttons look through all touches
 * every frame, while the wheel and the joystick follow pointer events. The wheel turns its stored
 * angle into an input in OnFrame, and the joystick moves its handle as the drag arrives.
 */
#include "vehicles/controls/touch_controls.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/button.h"
#include "settings/game_settings.h"
#include "vehicles/driving/korvel_settings.h"

namespace Velmora {
namespace {

constexpr float kWheelLock = 270;       // degrees either way
// From full lock the wheel is straight again after 14 frames.
constexpr float kWheelReturn = 20;      // degrees a frame
// So near the hub a tiny movement swings the angle widely, so it does not turn the wheel.
constexpr float kWheelDeadZone = 5;     // pixels around the hub
constexpr float kJoystickTravel = 100;  // pixels either way

}  // namespace

Korvel_UIController::Korvel_UIController(ui::Button& button, bool isGasTormoz)
    : _button(button), _isGasTormoz(isGasTormoz) {}

void Korvel_UIController::OnFrame() {
  if (!_button->IsInteractable()) return OnDisable();
  const ui::Box box = _button->ScreenBox();
  // Tests positions, not press events, so a finger that slides onto the button presses it and
  // several buttons can be held at once.
  pressing = std::ranges::any_of(Input::Touches(),
                                 [&](const Pointer& touch) { return touch.IsDown() && box.Contains(touch.position); });
  _button->SetSelected(pressing);

  const Korvel_Settings& settings = Korvel_Settings::Instance();
  const float rate = pressing ? settings.UIButtonSensitivity : -settings.UIButtonGravity;
  // A pedal is all or nothing. A steering button ramps: a sensitivity of 4 takes it from 0 to 1 in
  // 0.25 s.
  input = _isGasTormoz ? static_cast<float>(pressing) : Clamp01(input + rate * Time::Delta());
}

void Korvel_UIController::OnDisable() {
  input = 0;
  pressing = false;
}

Korvel_UISteeringWheelController::Korvel_UISteeringWheelController(ui::Element& area, ui::Element& picture)
    : _area(area), steeringWheelTexture(picture) {}

void Korvel_UISteeringWheelController::OnWake() {
  ui::PointerEvents& pointer = _area->Pointer();
  pointer.OnDown.Subscribe(this, [this](const ui::PointerEvent& event) {
    steeringWheelPressed = true;
    steeringWheelTouchPos = event.position;
    // Starts from where the finger lands, so touching the wheel does not turn it by itself.
    steeringWheelTempAngle = TouchAngle();
  });
  pointer.OnDrag.Subscribe(this, [this](const ui::PointerEvent& event) { steeringWheelTouchPos = event.position; });
  pointer.OnUp.Subscribe(this, [this] { steeringWheelPressed = false; });
}

void Korvel_UISteeringWheelController::OnFrame() {
  if (steeringWheelPressed) {
    // The stored angle is renewed even inside the dead zone, so leaving it causes no jump.
    const float turned = TouchAngle() - std::exchange(steeringWheelTempAngle, TouchAngle());
    if (glm::length(TouchFromHub()) > kWheelDeadZone) {
      // The angle from the top grows clockwise on the right half and shrinks clockwise on the
      // left, so the left is negated: 30 to 40 on the right and 40 to 30 on the left both add 10.
      steeringWheelAngle +=
          (TouchFromHub().x > 0 ? turned : -turned) * GameSettings::Instance().ControlSensitivityValue();
    }
    steeringWheelAngle = Clamp(steeringWheelAngle, -kWheelLock, kWheelLock);
  } else {
    steeringWheelAngle = MoveTowards(steeringWheelAngle, 0, kWheelReturn);
  }
  steeringWheelTexture->SetAngle(-steeringWheelAngle);
  // Rounded to hundredths: 100 degrees of 270 gives 0.37.
  input = static_cast<float>(RoundToInt(steeringWheelAngle / kWheelLock * 100)) / 100;
}

void Korvel_UISteeringWheelController::OnDisable() {
  steeringWheelPressed = false;
  input = steeringWheelAngle = 0;
}

Vec2 Korvel_UISteeringWheelController::TouchFromHub() const {
  return steeringWheelTouchPos - _area->ScreenBox().Center();
}

// Measured from straight up without regard to side, which is why OnFrame looks at x as well.
float Korvel_UISteeringWheelController::TouchAngle() const { return Angle(kUp, Vec3(TouchFromHub(), 0)); }

Korvel_UIJoystick::Korvel_UIJoystick(ui::Element& background, ui::Element& handle)
    : backgroundSprite(background), handleSprite(handle) {}

float Korvel_UIJoystick::Horizontal() const { return posTemp / kJoystickTravel; }

void Korvel_UIJoystick::OnWake() {
  backgroundSprite->Pointer().OnDrag.Subscribe(this, &Korvel_UIJoystick::OnDrag);
  backgroundSprite->Pointer().OnUp.Subscribe(this, [this] { MoveTo(0); });
}

void Korvel_UIJoystick::OnDrag(const ui::PointerEvent& event) {
  // Pointer pixels are the screen's at every preset: the lowest one scales only the scene, not the interface.
  MoveTo(posTemp + event.delta.x * GameSettings::Instance().ControlSensitivityValue());
}

void Korvel_UIJoystick::MoveTo(float offset) {
  // Clamping the stored offset keeps Horizontal within -1 to 1, and a drag back from the end takes
  // effect at once.
  posTemp = Clamp(offset, -kJoystickTravel, kJoystickTravel);
  handleSprite->SetPosition({posTemp, 0});
}

}  // namespace Velmora
