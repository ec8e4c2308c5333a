// The server's answer to a taxi ride.

#include "engine/core/log.h"
#include "jobs/taxi/taxi.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

// Yes with the new balance, or no.
void getTaxiGo(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  const Ref<Taxi> taxi = player.Find<Taxi>();
  if (!packet.getBool()) {
    Log::Error("getTaxiGo false");
    if (taxi) taxi->TaxiGoOk(false);
    return;
  }
  player.money = packet.getInt();
  player.playerUI->UpdateMoney();
  if (taxi) taxi->TaxiGoOk(true);
}

}  // namespace

std::vector<Handler> TaxiHandlers() { return {VELMORA_HANDLER(getTaxiGo, NamedLoaded)}; }

}  // namespace Velmora
