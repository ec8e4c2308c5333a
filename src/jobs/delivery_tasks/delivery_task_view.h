#pragma once

#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

class DeliveryTaskController;
class Player;

// The offer of a tow errand, which the HUD's open button shows in a start area: the reward, and the start.
class DeliveryTaskView : public Popup, public IHaveId {
 public:
  static DeliveryTaskView& Build(Player& player, DeliveryTaskController& controller);

  void Initialize() override;
  void ShowWithId(int id) override;
  void StartTask();

  // The task's reward times the player's salary multiplier, cut to a whole number.
  static int ShownReward(int reward, float salaryMultiplier);

  int Reward = 0;  // shown; the HUD's widget reads it

 private:
  Ref<Player> _player;
  Ref<DeliveryTaskController> _controller;
  Ref<ui::Label> _rewardText;
  Ref<ui::Image> _truckIcon;
  Ref<ui::Button> _startButton, _cancelButton, _closeButton;
  int _currentId = -1;
};

}  // namespace Velmora
