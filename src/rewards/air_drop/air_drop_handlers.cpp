// The air drop's three messages. They are handled from the moment there is a player, loaded or not.

#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "rewards/air_drop/air_drop.h"

namespace Velmora {
namespace {

void getAirDropInfo(Network& network, PacketReadRequest& packet) {
  if (const Ref<AirDrop> drop = network.player->Find<AirDrop>()) drop->GetAirDropInfo(packet);
}

void getAirDropPos(Network& network, PacketReadRequest& packet) {
  if (const Ref<AirDrop> drop = network.player->Find<AirDrop>()) drop->GetAirDropPos(packet);
}

void getAirDropOpenDel(Network& network, PacketReadRequest& packet) {
  if (const Ref<AirDrop> drop = network.player->Find<AirDrop>()) drop->GetAirDropOpenDel(packet);
}

}  // namespace

std::vector<Handler> AirDropHandlers() {
  return {VELMORA_HANDLER(getAirDropInfo, NamedBound), VELMORA_HANDLER(getAirDropPos, NamedBound),
          VELMORA_HANDLER(getAirDropOpenDel, NamedBound)};
}

}  // namespace Velmora
