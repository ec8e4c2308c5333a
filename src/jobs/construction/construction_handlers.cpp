// The construction project's events, for the project of the game scene.

#include "jobs/construction/construction.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"

namespace Velmora {
namespace {

// Heeded whether or not the player has loaded: the site's look and the route graph follow it from the start.
void GetConstructionEvent(Network& network, PacketReadRequest& packet) {
  const Ref<Construction> construction = network.player->Find<Construction>();
  if (!construction) return;
  switch (ConstructionResponse{packet.getByte()}) {
    case ConstructionResponse::GetState: return construction->GetState(packet);
    case ConstructionResponse::GetTops: return construction->GetTop(packet);
    case ConstructionResponse::GetPlayerTopEntry: return construction->GetPlayerTopEntry(packet);
    default: return;
  }
}

}  // namespace

std::vector<Handler> ConstructionHandlers() { return {VELMORA_HANDLER(GetConstructionEvent, Bound)}; }

}  // namespace Velmora
