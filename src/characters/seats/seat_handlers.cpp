// Benches and chairs: the grant of the player's own seat, and the seats that others take and leave.

#include "characters/seats/seats_controller.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/wire/feature_codes.h"

namespace Velmora {
namespace {

void GetSeatsEvent(Network& network, PacketReadRequest& packet) {
  SeatsController& seats = *network.player->SeatsController;
  switch (static_cast<SeatsEvent>(packet.getByte())) {
    case SeatsEvent::SitDown: return seats.SitDown(packet);
    case SeatsEvent::RemotePlayerSitDown: return seats.RemotePlayerSitDown(packet);
    case SeatsEvent::RemotePlayerGetUp: return seats.RemotePlayerGetUp(packet);
  }
}

}  // namespace

std::vector<Handler> SeatHandlers() { return {VELMORA_HANDLER(GetSeatsEvent, Silent)}; }

}  // namespace Velmora
