// The reward list: the player's copy of the rewards won and not yet claimed, its screen and the HUD's badge.

#include <memory>

#include "player/player.h"
#include "rewards/reward_list/reward_list_controller.h"
#include "rewards/reward_list/reward_list_view.h"

namespace Velmora {

void BuildRewardList(Player& player) {
  player.RewardListController = std::make_shared<RewardList::RewardListController>(&player);
  RewardList::RewardListView::Build(player);
}

}  // namespace Velmora
