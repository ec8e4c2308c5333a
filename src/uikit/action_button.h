#pragma once

#include <functional>
#include <vector>

#include "engine/ui/widgets/button.h"
#include "uikit/popup.h"

namespace Velmora {

// The HUD's offer to do something here and now. It is on the object of its button.
class ActionButton : public Component {
 public:
  explicit ActionButton(Ref<ui::Button> button) : _button(button) {}

  // While an offer stands, another is ignored.
  void Show(std::function<void()> action, ui::Words words = Term("Game/Action"), ui::Sprite icon = "touch_app");
  void Hide();
  // A first-time hint: the button pulses until the player has used it once. Hiding the button ends it.
  void SetFlash(bool isFlashing);
  bool IsFlashing() const { return _isFlashing; }

 private:
  void OnFrame() override;

  Ref<ui::Button> _button;
  bool _isFlashing = false;
};

// The kinds of zone in the world that open a screen.
enum class PopupTriggerType : int32_t { None, Roulette, Gift, TowTruck, CarShowroom, HousingEntrance, Intercom, Bank };

// The HUD's offer to open the screen of the zone that the player stands in. It is on the object of its button.
class PopupTriggerActionButton : public Component {
 public:
  explicit PopupTriggerActionButton(Ref<ui::Button> button) : _button(button) {}

  // While the scene is built. The button reads `words` beside `icon` while the player stands in a zone of that type.
  void Bind(PopupTriggerType type, Popup& popup, ui::Words words = Term("Game/Open"), ui::Sprite icon = "storefront") {
    _popups.push_back({type, popup, std::move(words), std::move(icon)});
  }
  // A type without a screen withdraws the offer. An `id` of 0 or more opens a screen that is an IHaveId on that record.
  void SetPopupType(PopupTriggerType type, int id);
  // These two show and hide the offered screen.
  void Show();
  void Hide();

 private:
  void OnWake() override { _button->OnClick.Subscribe(this, &PopupTriggerActionButton::Show); }

  struct Binding {
    PopupTriggerType type;
    Ref<Popup> popup;
    ui::Words words;
    ui::Sprite icon;
  };

  std::vector<Binding> _popups;
  Ref<ui::Button> _button;
  Ref<Popup> _popup;
  int _id = -1;
};

}  // namespace Velmora
