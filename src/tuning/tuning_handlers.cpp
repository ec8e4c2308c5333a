// The tuning shop's answers, which its controller reads.

#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "tuning/tuning_controller.h"

namespace Velmora {
namespace {

// The leading byte is consumed here, so the controller's readers start right behind it and must
// not read it again.
void GetTuningEvent(Network& network, PacketReadRequest& packet) {
  TuningController& controller = *network.player->TuningController;
  switch (static_cast<TuningAnswer>(packet.getByte())) {
    case TuningAnswer::Lots: return controller.GetLots(packet);
    case TuningAnswer::Success: return controller.GetTuningBuySuccess(packet);
    case TuningAnswer::Failed: return controller.GetTuningBuyFailed(packet);
    // An answer of an unknown kind is dropped, with the rest of its packet left unread.
    default: return;
  }
}

}  // namespace

// Silent is passed along with the handler at registration.
std::vector<Handler> TuningHandlers() { return {VELMORA_HANDLER(GetTuningEvent, Silent)}; }

}  // namespace Velmora
