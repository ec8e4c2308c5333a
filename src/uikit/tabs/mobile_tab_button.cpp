/*
 * Passes clicks on to the group and draws the state that the group gives back, so a click reaches
 * Select here only through MobileTabGroup::Select.
 */
#include "uikit/tabs/mobile_tab_button.h"

#include "engine/ui/widgets/button.h"
#include "uikit/tabs/mobile_tab_group.h"

namespace Velmora {

void MobileTabButton::Select() {
  Show(true);
  _onSelected();
}

void MobileTabButton::Deselect() {
  Show(false);
  _onDeselected();
}

void MobileTabButton::OnWake() {
  _button = GetObject().Get<ui::Button>();
  if (_button) _button->OnClick.Subscribe(this, [this] { _group->Select(*this); });
  _group->Subscribe(*this);
}

void MobileTabButton::OnDestroy() {
  if (_group) _group->Unsubscribe(*this);
}

void MobileTabButton::Show(bool selected) const {
  if (!_button) return;
  // The selected tab takes no clicks until another one is chosen.
  _button->SetInteractable(!selected);
  _button->SetSelected(selected);
}

}  // namespace Velmora
