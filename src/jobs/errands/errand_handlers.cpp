// The server's answers to the errands.

#include "jobs/errands/errands.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

// The new balance, then two numbers that the game has no use for.
void getWorkOneTime(Network& network, PacketReadRequest& packet) {
  const int money = packet.getInt();
  packet.getInt();
  packet.getInt();
  if (const Ref<Errands> errands = network.player->Find<Errands>()) errands->getWorkOneTime(money);
}

void workOneTimeUpdate(Network& network, PacketReadRequest&) {
  if (const Ref<Errands> errands = network.player->Find<Errands>()) errands->workOneTimeUpdate();
}

}  // namespace

std::vector<Handler> ErrandHandlers() {
  return {VELMORA_HANDLER(getWorkOneTime, NamedLoaded), VELMORA_HANDLER(workOneTimeUpdate, NamedLoaded)};
}

}  // namespace Velmora
