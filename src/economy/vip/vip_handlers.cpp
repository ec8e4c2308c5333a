// The VIP table and the player's VIP status. Heeded while loading, since both are asked for as it ends.

#include "economy/vip/vip_controller.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

void GetVipEvent(Network& network, PacketReadRequest& packet) {
  Vip::VipController* controller = network.player->VipController.get();
  if (!controller) return;
  switch (static_cast<Vip::VipResponse>(packet.getByte())) {
    case Vip::VipResponse::GetBuffs: controller->GetBuffs(packet); break;
    case Vip::VipResponse::GetStatus: controller->GetType(packet); break;
    default: break;  // a sub-event of a newer server
  }
}

}  // namespace

std::vector<Handler> VipHandlers() { return {VELMORA_HANDLER(GetVipEvent, Bound)}; }

}  // namespace Velmora
