// The car market's message: a sub-event byte, then what the controller reads. Heeded while loading too.

#include "economy/car_market/car_market_controller.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

// Without a controller the message is dropped unread. The network must already have its player,
// which is used here directly.
void GetCarMarketEvent(Network& network, PacketReadRequest& packet) {
  CarMarket::CarMarketController* controller = network.player->CarMarketController.get();
  if (!controller) return;
  using CarMarket::CarMarketResponse;
  // The byte is taken off the packet first, so each controller method starts at its own first
  // field; RemoveLot, for one, reads the lot id next. The methods raise their events during this
  // call, so listeners run before the handler returns.
  switch (static_cast<CarMarketResponse>(packet.getByte())) {
    case CarMarketResponse::Lots: controller->SetLots(packet); break;
    case CarMarketResponse::AddLot: controller->AddLot(packet, true); break;
    case CarMarketResponse::ChangeLot: controller->ChangeLot(packet); break;
    case CarMarketResponse::RemoveLot: controller->RemoveLot(packet); break;
    case CarMarketResponse::Bids: controller->SetLotBids(packet); break;
    case CarMarketResponse::AddBid: controller->AddBid(packet); break;
    case CarMarketResponse::ChangeBid: controller->ChangeBid(packet); break;
    case CarMarketResponse::RemoveBid: controller->RemoveBid(packet); break;
    case CarMarketResponse::Tuning: controller->SetTuning(packet); break;
    case CarMarketResponse::History: controller->SetHistory(packet); break;
    default: break;  // a sub-event of a newer server
  }
}

}  // namespace

// GetCarMarketEvent is local to this source, so this list is how it is handed out for
// registration.
std::vector<Handler> CarMarketHandlers() { return {VELMORA_HANDLER(GetCarMarketEvent, Bound)}; }

}  // namespace Velmora
