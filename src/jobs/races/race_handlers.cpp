// The server's street-race messages, which the races read themselves.

#include "jobs/races/races.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

// Looks the races up on the player again for each message. The result is null when the player has
// no Races component, and the handlers below then drop the message, so none of them may use it
// untested.
Races* RacesOf(Network& network) {
  const Ref<Races> races = network.player->Find<Races>();
  return races.Get();
}

// The one handler that unpacks its message itself, as it holds a single id; the others hand the
// packet on for Races to read.
void getRaceRespawn(Network& network, PacketReadRequest& packet) {
  const int id = packet.getInt();
  if (Races* races = RacesOf(network)) races->getRaceRespawn(id);
}

void getRaceListUpdate(Network& network, PacketReadRequest& packet) {
  if (Races* races = RacesOf(network)) races->getRaceListUpdate(packet);
}

void getEnterRace(Network& network, PacketReadRequest& packet) {
  if (Races* races = RacesOf(network)) races->getEnterRace(packet);
}

void getRaceRoomUpdate(Network& network, PacketReadRequest& packet) {
  if (Races* races = RacesOf(network)) races->getRaceRoomUpdate(packet);
}

void getRaceStatus(Network& network, PacketReadRequest& packet) {
  if (Races* races = RacesOf(network)) races->getRaceStatus(packet);
}

void getRaceEnd(Network& network, PacketReadRequest& packet) {
  if (Races* races = RacesOf(network)) races->getRaceEnd(packet);
}

}  // namespace

// The handlers are local to this file, so a new one is reachable from outside once it is entered
// here.
std::vector<Handler> RaceHandlers() {
  return {VELMORA_HANDLER(getRaceRespawn, NamedLoaded), VELMORA_HANDLER(getRaceListUpdate, NamedLoaded),
          VELMORA_HANDLER(getEnterRace, NamedLoaded),   VELMORA_HANDLER(getRaceRoomUpdate, NamedLoaded),
          VELMORA_HANDLER(getRaceStatus, NamedLoaded),  VELMORA_HANDLER(getRaceEnd, NamedLoaded)};
}

}  // namespace Velmora
