// The tuning shop's answers, which its controller reads.

#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "tuning/tuning_controller.h"

namespace Velmora {
namespace {

// The leading byte picks the answer and must be consumed here, because the controller reads the
// rest from the same packet. A byte other than 0, 1 or 2 is ignored.
void GetTuningEvent(Network& network, PacketReadRequest& packet) {
  TuningController& controller = *network.player->TuningController;
  switch (packet.getByte()) {
    case 0: return controller.GetLots(packet);
    case 1: return controller.GetTuningBuySuccess(packet);
    case 2: return controller.GetTuningBuyFailed(packet);
    default: return;
  }
}

}  // namespace

std::vector<Handler> TuningHandlers() { return {VELMORA_HANDLER(GetTuningEvent, Silent)}; }

}  // namespace Velmora
