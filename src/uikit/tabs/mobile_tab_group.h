#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Velmora {

class MobileTabButton;
class Popup;

// Shows one page at a time, and hands its owner's Initialize and Dispose on to the screens on its pages.
class MobileTabGroup : public Component {
 public:
  // Makes a tab of the button, whose parent holds nothing but this group's tabs. The first tab is the default one.
  MobileTabButton& AddTab(Object& button, Object& page);
  void AddPopup(Popup& popup);

  // Does nothing for a tab that is selected already, or has not woken.
  void Select(MobileTabButton& button);
  void Subscribe(MobileTabButton& button);
  void Unsubscribe(MobileTabButton& button);

  void Initialize() const;
  void Dispose() const;
  // Redraws the open page.
  void ShowCurrentPopup() const;

  Ref<MobileTabButton> _defaultButton;
  bool _continueFromLastButton = false;  // the selection outlasts being hidden

 private:
  void OnEnable() override;
  void OnStart() override { ResetTabs(); }
  void OnDisable() override;
  void ResetTabs() const;
  void ShowPage(const MobileTabButton& button, bool shown) const;

  Ref<MobileTabButton> _selectedButton;
  std::vector<Ref<Object>> _pages;
  std::vector<Ref<Popup>> _popups;
  std::vector<Ref<MobileTabButton>> _buttons;
};

}  // namespace Velmora
