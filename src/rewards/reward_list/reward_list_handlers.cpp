// The player's reward list. Dropped until the player has loaded: the request made as loading ends brings it again.

#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "rewards/reward_list/reward_list_controller.h"

namespace Velmora {
namespace {

void GetRewardListEvent(Network& network, PacketReadRequest& packet) {
  RewardList::RewardListController* controller = network.player->RewardListController.get();
  if (!controller) return;
  switch (static_cast<RewardList::RewardListEvent>(packet.getByte())) {
    case RewardList::RewardListEvent::Items: controller->SetItems(packet); break;
    default: break;  // a sub-event of a newer server
  }
}

}  // namespace

std::vector<Handler> RewardListHandlers() { return {VELMORA_HANDLER(GetRewardListEvent, Silent)}; }

}  // namespace Velmora
