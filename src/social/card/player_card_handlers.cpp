// The player card and its transfers.

#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "social/card/player_card.h"

namespace Velmora {
namespace {

// A player without a card component leaves the reply unread, and nothing changes. The same holds
// for the balances below.
void getOpenPlayerCard(Network& network, PacketReadRequest& packet) {
  if (const Ref<PlayerCard> card = network.player->Find<PlayerCard>()) card->FillPlayerCard(packet);
}

void getPlayerCardSendMoneys(Network& network, PacketReadRequest& packet) {
  if (const Ref<PlayerCard> card = network.player->Find<PlayerCard>()) card->UpdateMoney(packet);
}

}  // namespace

// Each of the card's messages needs its function above and its entry here.
std::vector<Handler> PlayerCardHandlers() {
  return {VELMORA_HANDLER(getOpenPlayerCard, NamedLoaded), VELMORA_HANDLER(getPlayerCardSendMoneys, NamedLoaded)};
}

}  // namespace Velmora
