/*
 * Drives two HUD buttons. The first holds a caller's action as its click handler until it is
 * hidden, and reads its object's active state as the sign that an offer stands. For the second,
 * setting a zone type picks a bound popup and shows the button only if there is one; a click then
 * opens that popup.
 */
#include "uikit/action_button.h"

#include <cmath>

#include "engine/core/time.h"

namespace Velmora {
namespace {

constexpr float kFlashGrowth = 0.08f;  // of the button's size, at the top of a pulse
constexpr double kFlashRate = 5;       // radians a second: a pulse takes about 0.6 s

}  // namespace

void ActionButton::Show(std::function<void()> action, ui::Words words, ui::Sprite icon) {
  if (GetObject().IsActive()) return;
  _button->OnClick.Subscribe(this, std::move(action));
  _button->SetText(std::move(words));
  _button->SetIcon(std::move(icon));
  GetObject().SetActive(true);
}

void ActionButton::Hide() {
  _button->OnClick.Clear();
  GetObject().SetActive(false);
  SetFlash(false);
}

void ActionButton::SetFlash(bool isFlashing) {
  _isFlashing = isFlashing;
  if (!isFlashing) _button->SetScale(1);
}

void ActionButton::OnFrame() {
  if (!_isFlashing) return;
  // The absolute value makes each half wave a pulse, so the scale stays between 1 and 1.08.
  _button->SetScale(1 + kFlashGrowth * static_cast<float>(std::abs(std::sin(Time::Now() * kFlashRate))));
}

void PopupTriggerActionButton::SetPopupType(PopupTriggerType type, int id) {
  // Closes the popup of the previous zone, which must happen before _popup is replaced.
  Hide();
  const auto found = std::ranges::find_if(_popups, [type](const Binding& binding) { return binding.type == type; });
  _popup = found == _popups.end() ? nullptr : found->popup;
  _id = id;
  if (found != _popups.end()) {
    _button->SetText(found->words);
    _button->SetIcon(found->icon);
  }
  GetObject().SetActive(static_cast<bool>(_popup));
}

void PopupTriggerActionButton::Show() {
  if (!_popup) return;
  auto* withId = dynamic_cast<IHaveId*>(_popup.Get());
  withId&& _id >= 0 ? withId->ShowWithId(_id) : _popup->Show();
}

void PopupTriggerActionButton::Hide() {
  if (_popup) _popup->Hide();
}

}  // namespace Velmora
