// The answers that feed the administrator's page: the server's figures and the moderators' panels.

#include <array>
#include <vector>

#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "social/admin/moderator_panels.h"

namespace Velmora {
namespace {

using UI::Admin::AdminModeratorsPanels;

void GetAdmin(Network& network, PacketReadRequest& packet) {
  std::array<int, 9> figures{};
  // The order on the wire is the order in which the panels unpack the array. All nine are read
  // before the panels are looked up, so the packet is used up even when there are none.
  for (int& figure : figures) figure = packet.getInt();
  if (const Ref<AdminModeratorsPanels> panels = network.player->Find<AdminModeratorsPanels>())
    panels->GetAdmin(figures);
}

// The layout depends on the packet's first number, so the reading is left to the panels.
void getAdminModeratorsPanels(Network& network, PacketReadRequest& packet) {
  if (const Ref<AdminModeratorsPanels> panels = network.player->Find<AdminModeratorsPanels>()) {
    panels->getAdminModeratorsPanels(packet);
  }
}

}  // namespace

std::vector<Handler> ModeratorPanelHandlers() {
  return {VELMORA_HANDLER(GetAdmin, Loaded), VELMORA_HANDLER(getAdminModeratorsPanels, Silent)};
}

}  // namespace Velmora
