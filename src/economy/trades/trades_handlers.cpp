// The trades' events. Heeded at any time: a trade can only have been asked for once loading had ended.

#include "economy/trades/trades_controller.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

void GetTradesEvent(Network& network, PacketReadRequest& packet) {
  Trades::TradesController* controller = network.player->TradesController.get();
  if (!controller) return;
  switch (static_cast<Trades::TradesResponse>(packet.getByte())) {
    case Trades::TradesResponse::StartTrade: controller->SetStartTrade(); break;
    case Trades::TradesResponse::Cancel: controller->SetCancelTrade(); break;
    case Trades::TradesResponse::Ready: controller->SetReadyTrade(packet); break;
    case Trades::TradesResponse::Success: controller->SetSuccessTrade(); break;
    case Trades::TradesResponse::ItemAdded: controller->SetAddedItem(packet); break;
    case Trades::TradesResponse::ItemRemoved: controller->SetRemovedItem(packet); break;
    case Trades::TradesResponse::ItemAddFailed: controller->SetItemAddFailed(packet); break;
    default: break;  // a sub-event of a newer server
  }
}

}  // namespace

std::vector<Handler> TradesHandlers() { return {VELMORA_HANDLER(GetTradesEvent, Bound)}; }

}  // namespace Velmora
