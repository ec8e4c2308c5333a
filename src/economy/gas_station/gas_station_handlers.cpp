// A fill that the server has sold: it says how much, and the money left.

#include "economy/gas_station/gas_station_view.h"
#include "economy/gas_station/gas_stations.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"

namespace Velmora {
namespace {

void getBuyFuel(Network& network, PacketReadRequest& packet) {
  const int fuel = packet.getInt();
  const int money = packet.getInt();
  // The fill starts before the balance moves.
  if (const Ref<GasStations> stations = network.player->Find<GasStations>()) stations->gasStationView->GetBuyFuel(fuel);
  network.player->UpdateMoney(money);
}

}  // namespace

std::vector<Handler> GasStationHandlers() { return {VELMORA_HANDLER(getBuyFuel, NamedLoaded)}; }

}  // namespace Velmora
