// The warehouse's resource market and the diamond auction.

#include "economy/market/diamond_auction.h"
#include "economy/market/warehouse_market.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"

namespace Velmora {
namespace {

// The member to call is a template argument, so each use is a plain function without state. The
// wrappers below give each message a simple name to register.
template <void (WarehouseMarket::*read)(PacketReadRequest&)>
void ToMarket(Network& network, PacketReadRequest& packet) {
  // With no market on the player, the message is dropped unread.
  if (const Ref<WarehouseMarket> market = network.player->Find<WarehouseMarket>()) (*market.*read)(packet);
}

void getListenerMini(Network& network, PacketReadRequest& packet) {
  ToMarket<&WarehouseMarket::getListenerMini>(network, packet);
}
void getListener(Network& network, PacketReadRequest& packet) {
  ToMarket<&WarehouseMarket::getListener>(network, packet);
}
void getWarehousePlaceOrder(Network& network, PacketReadRequest& packet) {
  ToMarket<&WarehouseMarket::getWarehousePlaceOrder>(network, packet);
}
void getListenerMyItems(Network& network, PacketReadRequest& packet) {
  ToMarket<&WarehouseMarket::getListenerMyItems>(network, packet);
}

// The same rule holds here: without an auction window object the packet is left alone.
void getAuctionDiamondUpdate(Network& network, PacketReadRequest& packet) {
  if (const Ref<DiamondAuction> auction = network.player->Find<DiamondAuction>())
    auction->getAuctionDiamondUpdate(packet);
}

}  // namespace

// A message reaches its function only through this table, so a new one needs both a wrapper above
// and an entry here.
std::vector<Handler> MarketHandlers() {
  return {VELMORA_HANDLER(getListenerMini, NamedLoaded), VELMORA_HANDLER(getListener, NamedLoaded),
          VELMORA_HANDLER(getWarehousePlaceOrder, NamedLoaded), VELMORA_HANDLER(getListenerMyItems, NamedLoaded),
          VELMORA_HANDLER(getAuctionDiamondUpdate, Loaded)};
}

}  // namespace Velmora
