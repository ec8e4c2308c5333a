#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Player;

// What a finished delivery paid, and its bonus, with the offer to double the pay for watching an ad. It closes by
// itself after a while, when the job ends, or when tapped away.
class WorkRewardWindow : public Component {
 public:
  static constexpr double kShownFor = 12;  // seconds

  static WorkRewardWindow& Build(Player& player);

  void Show(int lastEarning, int bonus);
  void Close();

 private:
  void OnFrame() override;
  void WatchAd();

  Ref<Player> _player;
  Ref<ui::Label> _earning;
  Ref<ui::Label> _bonus;
  Ref<ui::Button> _watch;
  double _hideAt = 0;  // game time
};

}  // namespace Velmora
