// The lottery's window, status, winners and free tickets. The window reads each body itself.

#include "engine/core/log.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "rewards/lottery/ui_lottery.h"

namespace Velmora {
namespace {

// Looks the window up afresh for each message and may give null. The handlers below then drop the
// message with its body unread, while network.player itself is used without a test and must
// already be set.
Ref<UI_Lottery> Window(Network& network) { return network.player->Find<UI_Lottery>(); }

void getLotteryOpenWindow(Network& network, PacketReadRequest& packet) {
  if (const auto lottery = Window(network)) lottery->getLotteryOpenWindow(packet);
}

void getLotteryStatus(Network& network, PacketReadRequest& packet) {
  Log::Info("getLotteryStatus");
  if (const auto lottery = Window(network)) lottery->getLotteryStatus(packet);
}

void getLotteryWinners(Network& network, PacketReadRequest& packet) {
  if (const auto lottery = Window(network)) lottery->getLotteryWinners(packet);
}

void getOpenWindow_GetTicketsFree(Network& network, PacketReadRequest& packet) {
  if (const auto lottery = Window(network)) lottery->getOpenWindow_GetTicketsFree(packet);
}

}  // namespace

// A further lottery message needs a function above that takes the network and the packet, and an
// entry in this list.
std::vector<Handler> LotteryHandlers() {
  return {VELMORA_HANDLER(getLotteryOpenWindow, NamedLoaded), VELMORA_HANDLER(getLotteryStatus, NamedLoaded),
          VELMORA_HANDLER(getLotteryWinners, NamedLoaded), VELMORA_HANDLER(getOpenWindow_GetTicketsFree, NamedLoaded)};
}

}  // namespace Velmora
