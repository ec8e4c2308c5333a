#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Player;

// Says what the player's car has run out of: fuel, or charge.
class NoFuelAlert : public Component {
 public:
  void OnEnable() override;

  Ref<ui::Image> icon;
  Ref<ui::Label> text;
};

// Offers a driver whose tank is empty a top-up, for a fee or for watching an ad. It leaves the rest of the screen
// usable, so that they can also get out and walk.
class NoFuelWindow : public Component {
 public:
  static NoFuelWindow& Build(Player& player);

  // What either way buys: part of a tank, and a started engine.
  void TopUp();

 private:
  void FollowTank();
  void ClickNoFuelWindow();
  void ClickNoFuelWindow_Moneys();

  Ref<Player> _player;

  Ref<ui::Button> _pay;
  Ref<ui::Button> _watch;
};

}  // namespace Velmora
