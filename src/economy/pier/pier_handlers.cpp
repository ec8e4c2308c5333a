// The pier's boat showroom: the owned boats, and the answer to a purchase or a sale.

#include "economy/pier/ui_pier.h"
#include "engine/core/log.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"

namespace Velmora {
namespace {

void getListBoatsResult(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Pier> pier = network.player->Find<UI_Pier>()) pier->SetBoats(packet);
}

void getBuyBoatResult(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Pier> pier = network.player->Find<UI_Pier>()) pier->GetBuyBoatResult(packet);
}

}  // namespace

std::vector<Handler> PierHandlers() {
  return {VELMORA_HANDLER(getListBoatsResult, NamedLoaded), VELMORA_HANDLER(getBuyBoatResult, NamedLoaded)};
}

}  // namespace Velmora
