#include "uikit/action_button.h"

namespace Velmora {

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
}

void PopupTriggerActionButton::SetPopupType(PopupTriggerType type, int id) {
  Hide();
  const auto found = std::ranges::find_if(_popups, [type](const auto& pair) { return pair.Key == type; });
  _popup = found == _popups.end() ? nullptr : found->Value;
  _id = id;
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
