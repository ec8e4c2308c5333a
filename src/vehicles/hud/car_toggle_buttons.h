#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class CarPlayer;
class Player;

// The driver's buttons for the spoiler, the air suspension and the roof. Each is offered while the car has that part,
// and lit while it is on.
class CarToggleButtons : public Component {
 public:
  static CarToggleButtons& Build(Player& player);

  void OnFrame() override { EnableCarToggleButtons(); }

 private:
  struct Toggle {
    Ref<ui::Button> button;
    bool (CarPlayer::*isOffered)() const;
    bool (CarPlayer::*isOn)() const;
  };

  void EnableCarToggleButtons();

  Ref<Player> _player;
  std::vector<Toggle> _toggles;
};

}  // namespace Velmora
