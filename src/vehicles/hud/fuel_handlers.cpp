// Fuel that has been paid for. The server takes the money; the tank is the client's to fill.

#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/handlers/handler.h"
#include "vehicles/hud/no_fuel_window.h"

namespace Velmora {
namespace {

void getReFuelMoneys(Network& network, PacketReadRequest& packet) {
  network.player->UpdateMoney(packet.getInt());
  network.player->playerUI->noFuelWindow->TopUp();
}

}  // namespace

std::vector<Handler> FuelHandlers() { return {VELMORA_HANDLER(getReFuelMoneys, NamedLoaded)}; }

}  // namespace Velmora
