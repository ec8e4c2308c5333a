// Money, experience and rewards. Every amount of money is the new balance, never a difference.

#include "platform/analytics/ad_placements.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/handlers/handler.h"

namespace Velmora {
namespace {

// Only a money reward has a second number, the new balance, so it is read for that type alone. The
// balance is updated before the reward is handled.
void GetReward(Network& network, PacketReadRequest& packet) {
  const int type = packet.getInt();
  if (type == static_cast<int>(RewardType::Money)) network.player->UpdateMoney(packet.getInt());
  network.player->GetReward(type);
}

// Read into locals one by one, because C++ does not fix the order in which call arguments are
// evaluated and the reads must follow the message.
void getAddExp(Network& network, PacketReadRequest& packet) {
  const int level = packet.getInt();
  const int exp = packet.getInt();
  const int expAdded = packet.getInt();
  const int clanExpAdded = packet.getInt();
  network.player->playerUI->getAddExp(level, exp, expAdded, clanExpAdded);
}

void getUpdateMoneys(Network& network, PacketReadRequest& packet) { network.player->UpdateMoney(packet.getInt()); }

}  // namespace

// These handlers use the player unchecked and rely on the guard, which holds messages back until
// the player has loaded.
std::vector<Handler> BalanceHandlers() {
  return {VELMORA_HANDLER(GetReward, NamedLoaded), VELMORA_HANDLER(getAddExp, NamedLoaded),
          VELMORA_HANDLER(getUpdateMoneys, NamedLoaded)};
}

}  // namespace Velmora
