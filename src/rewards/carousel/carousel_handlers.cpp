// The car carousel's state; the platform reads the body itself.

#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "rewards/carousel/carusel.h"

namespace Velmora {
namespace {

void getCaruselInfo(Network& network, PacketReadRequest& packet) {
  if (const auto carusel = network.player->Find<Carusel>()) carusel->GetCaruselInfo(packet);
}

}  // namespace

std::vector<Handler> CarouselHandlers() { return {VELMORA_HANDLER(getCaruselInfo, NamedBound)}; }

}  // namespace Velmora
