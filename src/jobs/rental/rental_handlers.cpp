// The server's word on the truck rental.

#include "jobs/rental/transport_rental_controller.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

constexpr uint8_t kRentalEnded = 0;

// A sub-event: 0 the rental has ended, as when a charge was not paid. With no rental running nothing changes, the
// player's own car least of all.
void GetCarRentEvent(Network& network, PacketReadRequest& packet) {
  if (packet.getByte() != kRentalEnded || !network.player) return;
  const Ref<TransportRentalController> rental = network.player->Find<TransportRentalController>();
  if (rental && rental->IsRent) rental->EndRent();
}

}  // namespace

std::vector<Handler> RentalHandlers() { return {VELMORA_HANDLER(GetCarRentEvent, None)}; }

}  // namespace Velmora
