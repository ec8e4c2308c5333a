// The answers to the administrator's tools. Every one waits for the player to have loaded.

#include <vector>

#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "social/admin/admin_panel.h"

namespace Velmora {
namespace {

using UI::Admin::AdminPanel;

void GetAdminAddMoneysUserInfo(Network& network, PacketReadRequest& packet) {
  // The reads must keep this order, as each one takes the next value from the packet. All are done
  // before the panel is looked up, and without a panel the answer is dropped.
  const bool available = packet.getBool();
  const std::string nickname = packet.getString();
  const int userId = packet.getInt();
  if (const Ref<AdminPanel> panel = network.player->Find<AdminPanel>()) {
    panel->OnAddMoneysUserInfoReceived(available, nickname, userId);
  }
}

void GetAdminAddMoneysResult(Network& network, PacketReadRequest& packet) {
  const bool result = packet.getBool();
  if (const Ref<AdminPanel> panel = network.player->Find<AdminPanel>()) panel->OnAddMoneysResult(result);
}

void GetAdminBans(Network& network, PacketReadRequest& packet) {
  // The sum follows the fields read in the loop: 4 for each int, 2 for each string whatever its
  // length, 1 for the bool and 8 for each long, 29 in all. A field added to the loop needs its
  // share here.
  const int count = packet.getCount(4 + 2 + 2 + 4 + 1 + 8 + 8);
  std::vector<Admin::BanListEntry> entries;
  entries.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    Admin::BanListEntry& entry = entries.emplace_back();
    entry.UserId = packet.getInt();
    entry.Name = packet.getString();
    entry.DeviceId = packet.getString();
    entry.FromUserId = packet.getInt();
    entry.IsPermanent = packet.getBool();
    entry.ExpiresTime = UtcFromUnixMilliseconds(packet.getLong());
    entry.AddTime = UtcFromUnixMilliseconds(packet.getLong());
  }
  // A count of 0 still passes on an empty list, so the panel also hears that there are no bans.
  if (const Ref<AdminPanel> panel = network.player->Find<AdminPanel>()) panel->SetBans(entries);
}

}  // namespace

std::vector<Handler> AdminHandlers() {
  return {VELMORA_HANDLER(GetAdminAddMoneysUserInfo, Loaded), VELMORA_HANDLER(GetAdminAddMoneysResult, Loaded),
          VELMORA_HANDLER(GetAdminBans, Loaded)};
}

}  // namespace Velmora
