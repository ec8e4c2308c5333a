/*
 * Flips a boolean on a tap, tells its listeners, then slides the handle and fills the background
 * to match. The end of the slide clears _changing, which lets the next tap through.
 */
#include "uikit/widgets/switch.h"

#include "engine/ui/kit.h"
#include "engine/ui/tween.h"

namespace Velmora {

void Switch::OnWake() { _button->OnClick.Subscribe(this, &Switch::Toggle); }

void Switch::Initialize(bool defaultValue) {
  // The field starts as true and BuildSwitch places the handle to match, so Initialize(true) on a
  // new switch moves nothing.
  if (std::exchange(_switchEnabled, defaultValue) != defaultValue) Animate(0);
}

void Switch::Toggle() {
  if (std::exchange(_changing, true)) return;
  _switchEnabled = !_switchEnabled;
  // The value is already flipped here, so a listener reads the new state from SwitchEnabled.
  OnSwitched();
  Animate(_animationDuration);
}

void Switch::Animate(float duration) {
  const Vec2 rest = _enabledBackground->Position() + Vec2(_switchEnabled ? _handleOffset : -_handleOffset, 0);
  Tween::Fill(*_enabledBackground, _switchEnabled ? 1 : 0, duration);
  Tween::Move(*_handle, rest, duration).OnComplete([this] { _changing = false; });
}

Switch& BuildSwitch(ui::Node parent, std::string name) {
  constexpr float kWidth = 76;
  constexpr float kHeight = ui::Theme::kLeastTouchSize;
  const auto track = ui::Make<ui::Button>(parent, std::move(name)).Size(kWidth, kHeight).Round().Hidden();
  track->SetColors({ui::Theme::Track(parent->IsOnDark()), kWhite});

  auto& view = track.Add<Switch>();
  view._button = track;
  view._handleOffset = (kWidth - kHeight) / 2;
  view._enabledBackground = ui::Shape(track, "On", ui::Theme::kAccent).Round();
  view._handle =
      ui::Shape(track, "Handle", kWhite).Size(kHeight - 8).Round().At(ui::Anchor::kCenter, {view._handleOffset, 0});
  // Shown only once the fields are set, since OnWake subscribes through _button.
  track->SetActive(true);
  return view;
}

}  // namespace Velmora
