#include "vehicles/controls/touch_controls.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/button.h"
#include "startup/settings/game_settings.h"
#include "vehicles/driving/korvel_settings.h"

namespace Velmora {
namespace {

constexpr float kWheelLock = 270;       // degrees either way
constexpr float kWheelReturn = 20;      // degrees a frame
constexpr float kWheelDeadZone = 5;     // pixels around the hub
constexpr float kJoystickTravel = 100;  // pixels either way

}  // namespace

Korvel_UIController::Korvel_UIController(ui::Button& button, bool isGasTormoz)
    : _button(button), _isGasTormoz(isGasTormoz) {}

void Korvel_UIController::OnFrame() {
  if (!_button->IsInteractable()) return OnDisable();
  const ui::Box box = _button->ScreenBox();
  pressing = std::ranges::any_of(Input::Touches(),
                                 [&](const Pointer& touch) { return touch.IsDown() && box.Contains(touch.position); });
  _button->SetSelected(pressing);

  const Korvel_Settings& settings = Korvel_Settings::Instance();
  const float rate = pressing ? settings.UIButtonSensitivity : -settings.UIButtonGravity;
  input = _isGasTormoz ? static_cast<float>(pressing) : Clamp01(input + rate * Time::Delta());
}

void Korvel_UIController::OnDisable() {
  input = 0;
  pressing = false;
}

Korvel_UISteeringWheelController::Korvel_UISteeringWheelController(ui::Element& area, ui::Element& picture)
    : _area(area), _picture(picture) {}

void Korvel_UISteeringWheelController::OnWake() {
  ui::PointerEvents& pointer = _area->Pointer();
  pointer.OnDown.Subscribe(this, [this](const ui::PointerEvent& event) {
    _pressed = true;
    _touch = event.position;
    _touchAngle = TouchAngle();
  });
  pointer.OnDrag.Subscribe(this, [this](const ui::PointerEvent& event) { _touch = event.position; });
  pointer.OnUp.Subscribe(this, [this] { _pressed = false; });
}

void Korvel_UISteeringWheelController::OnFrame() {
  if (_pressed) {
    const float turned = TouchAngle() - std::exchange(_touchAngle, TouchAngle());
    if (glm::length(TouchFromHub()) > kWheelDeadZone) {
      _angle += (TouchFromHub().x > 0 ? turned : -turned) * GameSettings::Instance().ControlSensitivityValue();
    }
    _angle = Clamp(_angle, -kWheelLock, kWheelLock);
  } else {
    _angle = MoveTowards(_angle, 0, kWheelReturn);
  }
  _picture->SetAngle(-_angle);
  input = static_cast<float>(RoundToInt(_angle / kWheelLock * 100)) / 100;
}

void Korvel_UISteeringWheelController::OnDisable() {
  _pressed = false;
  input = _angle = 0;
}

Vec2 Korvel_UISteeringWheelController::TouchFromHub() const { return _touch - _area->ScreenBox().Center(); }

float Korvel_UISteeringWheelController::TouchAngle() const { return Angle(kUp, Vec3(TouchFromHub(), 0)); }

Korvel_UIJoystick::Korvel_UIJoystick(ui::Element& background, ui::Element& handle)
    : _background(background), _handle(handle) {}

float Korvel_UIJoystick::Horizontal() const { return _offset / kJoystickTravel; }

void Korvel_UIJoystick::OnWake() {
  _background->Pointer().OnDrag.Subscribe(this, &Korvel_UIJoystick::OnDrag);
  _background->Pointer().OnUp.Subscribe(this, [this] { MoveTo(0); });
}

void Korvel_UIJoystick::OnDrag(const ui::PointerEvent& event) {
  const GameSettings& settings = GameSettings::Instance();
  const float mnozh = settings.GetGraphicType() == GraphicType::Worst ? 2 : 1;
  MoveTo(_offset + event.delta.x * mnozh * settings.ControlSensitivityValue());
}

void Korvel_UIJoystick::MoveTo(float offset) {
  _offset = Clamp(offset, -kJoystickTravel, kJoystickTravel);
  _handle->SetPosition({_offset, 0});
}

}  // namespace Velmora
