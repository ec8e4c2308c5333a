#pragma once

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "protocol/wire/currencies.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;

// How much of a resource to put into a factory: the player's stock with its icon, a slider over at most
// kMostResourcesAtOnce of it, and the amount chosen; or, with nothing held, a line that says so.
class ResourceDialog : public Popup {
 public:
  static ResourceDialog& Build(Player& player, std::string name);

  // The slider starts full or empty.
  void Open(ResourceType type, int held, bool startFull);
  // The amount that the slider stands for now.
  int Amount() const;

  Event<int> OnConfirmed;

 private:
  void Initialize() override;
  void ShowAmount();

  int _held = 0;
  Ref<ui::Image> _icon;
  Ref<ui::Label> _stock;
  Ref<ui::Slider> _slider;
  Ref<ui::Label> _amount;
  Ref<ui::Element> _choosePanel;
  Ref<ui::Element> _nothingPanel;
  Ref<ui::Button> _confirm;
  Ref<ui::Button> _close;
};

}  // namespace Velmora
