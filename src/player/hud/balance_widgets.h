#pragma once

#include "engine/core/ref.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class ChangePopUp;

// Where the HUD and the phone show what the player has.
struct BalanceWidgets {
  Ref<ui::Label> moneyText;
  Ref<ui::Label> diamondsText;
  Ref<ui::Label> moneyTextMobile;
  Ref<ui::Label> diamondsTextMobile;
  Ref<ui::Label> mobile_level;
  Ref<ui::Label> mobile_exp;
  Ref<ui::Slider> mobile_exp_slider;

  Ref<ChangePopUp> addExp;
  Ref<ChangePopUp> addExpClan;
  Ref<ChangePopUp> addLevel;
  Ref<ChangePopUp> addMoneys;
  Ref<ChangePopUp> addDiamonds;
  Ref<ChangePopUp> addResources;  // shows the icon of the resource that it counts
};

}  // namespace Velmora
