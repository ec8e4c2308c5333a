/*
 * Keeps one tab selected and its page switched on. Tabs and pages are matched by sibling index:
 * AddTab inserts a page at its button's index, and ShowPage looks it up by that index, so the
 * buttons must keep their order. Tabs enter _buttons as they wake, and Select turns away one that
 * is not there.
 */
#include "uikit/tabs/mobile_tab_group.h"

#include "uikit/popup.h"
#include "uikit/tabs/mobile_tab_button.h"

namespace Velmora {

MobileTabButton& MobileTabGroup::AddTab(Object& button, Object& page) {
  // Clamped so that the insertion stays within the vector: with two pages, index 1 goes between
  // them and index 3 becomes 2, the end.
  const int index = std::min(button.SiblingIndex(), static_cast<int>(_pages.size()));
  _pages.insert(_pages.begin() + index, page);
  page.SetActive(false);
  MobileTabButton& tab = button.Add<MobileTabButton>(this);
  if (index == 0) _defaultButton = tab;
  return tab;
}

void MobileTabGroup::AddPopup(Popup& popup) { _popups.push_back(popup); }

void MobileTabGroup::Select(MobileTabButton& button) {
  if (_selectedButton.Get() == &button || std::ranges::count(_buttons, Ref(&button)) == 0) return;
  _selectedButton = button;
  ResetTabs();
}

void MobileTabGroup::Subscribe(MobileTabButton& button) {
  if (std::ranges::count(_buttons, Ref(&button)) == 0) _buttons.push_back(button);
}

void MobileTabGroup::Unsubscribe(MobileTabButton& button) { std::erase(_buttons, Ref(&button)); }

void MobileTabGroup::Initialize() const {
  for (const Ref<Popup>& popup : _popups) popup->Initialize();
}

void MobileTabGroup::Dispose() const {
  for (const Ref<Popup>& popup : _popups) {
    if (popup) popup->Dispose();
  }
}

void MobileTabGroup::ShowCurrentPopup() const {
  const auto open = std::ranges::find_if(_popups, [](const Ref<Popup>& popup) { return popup->IsActive(); });
  // The popup is active already; Show is called again for what an override does in it.
  if (open != _popups.end()) (*open)->Show();
}

void MobileTabGroup::OnEnable() {
  if (_defaultButton && !(_continueFromLastButton && _selectedButton)) Select(*_defaultButton);
}

void MobileTabGroup::OnDisable() {
  // Forgotten here, so that Select does not turn the default tab away as already selected at the
  // next OnEnable.
  if (!_continueFromLastButton) _selectedButton = nullptr;
}

void MobileTabGroup::ResetTabs() const {
  const Ref<MobileTabButton> selected = _selectedButton;
  if (!selected) return;
  // Walks a copy, because a handler of _onDeselected may add or remove tabs and so change
  // _buttons.
  for (const Ref<MobileTabButton>& button : std::vector(_buttons)) {
    if (button == selected) continue;
    button->Deselect();
    ShowPage(*button, false);
  }
  selected->Select();
  ShowPage(*selected, true);
}

void MobileTabGroup::ShowPage(const MobileTabButton& button, bool shown) const {
  const auto index = static_cast<size_t>(button.GetObject().SiblingIndex());
  if (index < _pages.size()) _pages[index]->SetActive(shown);
}

}  // namespace Velmora
