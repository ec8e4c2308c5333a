/*
 * Asks the server for what a watched ad earned; no balance changes here, and reward types without
 * a case of their own send nothing.
 */
#include "player/player.h"
#include "protocol/network.h"
#include "rewards/ads/ad_placements.h"

namespace Velmora {

void Player::OnRewarded(RewardType rewardType) {
  switch (rewardType) {
    case RewardType::Money:
    case RewardType::MoneyBooster:
      network->Send(ServerAction::EarnAdReward, PacketWriteRequest().addInt(static_cast<int>(rewardType)));
      break;
    case RewardType::WorkReward: network->Send(ServerAction::MultiplyTransportationReward); break;
    default: break;
  }
}

}  // namespace Velmora
