// The clan messages: most hand their body to the clan window, and those that change the player's own membership
// apply it here, before the window closes and the chat selects its channel again.

#include "engine/core/log.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "social/chat/chat.h"
#include "social/clans/clan_controller.h"
#include "social/clans/ui_clan.h"

namespace Velmora {
namespace {

using Clans::UI_Clan;

// The result may be null, so the handlers test it and drop the window's part of the message when
// there is no clan window.
Ref<UI_Clan> Window(Network& network) { return network.player->Find<UI_Clan>(); }

// Hands the chat its own current type again, so that SetChatType runs once more after the
// membership has changed. Without a chat nothing happens.
void ReapplyChat() {
  if (const Ref<Chat> chat = Chat::Instance()) chat->SetChatType(chat->chatType);
}

// Clan id and role are reset together, so that no role is left over from a clan the player is no
// longer in.
void LeaveClan(Network& network) {
  network.startClanId = kNoClanId;
  network.startClanRole = kNoClanRole;
}

// The packet is passed on unread: the window takes the fields from the start of the body. The
// other handlers that only forward a packet work the same way.
void getCheckNameMiniNameClan(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Clan> window = Window(network)) window->getCheckNameMiniNameClan(packet);
}
void getCreateClan(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Clan> window = Window(network)) window->getCreateClan(packet);
}
void CheckClanEnabled(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Clan> window = Window(network)) window->OpenClan_OK(packet);
}
void OpenClan_ID(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Clan> window = Window(network)) window->OpenClan_ID_OK(packet, false);
}
// Shares OpenClan_ID_OK with the handler above; only the flag tells the window which of the two
// messages arrived.
void OpenClan_ID_Enter(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Clan> window = Window(network)) window->OpenClan_ID_OK(packet, true);
}
// The player's own removal, while GetDeleteFromClan below leaves the membership fields alone and
// only informs the window. The body is not read.
void GetDeleteFromClanMy(Network& network, PacketReadRequest&) {
  LeaveClan(network);
  ReapplyChat();
}
void GetDeleteFromClan(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Clan> window = Window(network)) window->GetDeleteFromClan(packet);
}
void GetDeleteClan(Network& network, PacketReadRequest&) {
  // Cleared first, so that the window and the chat already see kNoClanId and kNoClanRole when they
  // are called.
  LeaveClan(network);
  if (const Ref<UI_Clan> window = Window(network)) window->GetDeleteClan();
  ReapplyChat();
}
void GetExitClan(Network& network, PacketReadRequest&) {
  LeaveClan(network);
  if (const Ref<UI_Clan> window = Window(network)) window->GetExitClan();
  ReapplyChat();
}
void GetUpdateClanHistory(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Clan> window = Window(network)) window->GetUpdateClanHistory(packet);
}
void getChangeClan(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Clan> window = Window(network)) window->getChangeClan(packet);
}
void getAddMoneysClan(Network& network, PacketReadRequest& packet) {
  // The first int is the player's own money and has to be taken off the packet before the window
  // reads the rest. It is applied even when there is no clan window.
  network.player->UpdateMoney(packet.getInt());
  if (const Ref<UI_Clan> window = Window(network)) window->getAddMoneysClan(packet);
}
void getUpgradeMaxPlayers(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Clan> window = Window(network)) window->getUpgradeMaxPlayers(packet);
}
void getTopClan(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Clan> window = Window(network)) window->GetOpenTop(packet);
}
// Only the role changes; the clan id stays, and neither the window nor the chat is told.
void getEditPlayerClanMy(Network& network, PacketReadRequest& packet) { network.startClanRole = packet.getInt(); }
void getPlayerClanAcceptMy(Network& network, PacketReadRequest& packet) {
  // The id comes before the role in the packet, so these two reads must keep their order. The chat
  // follows once both are set.
  network.startClanId = packet.getInt();
  network.startClanRole = packet.getInt();
  ReapplyChat();
}
void getTransferClan(Network& network, PacketReadRequest&) {
  // The player stays in the clan but drops to the lowest rank. The role is set before the window
  // is called, so the window does not see the old one.
  network.startClanRole = kClanLowestRank;
  if (const Ref<UI_Clan> window = Window(network)) window->getTransferClan();
}

// These messages go to the controller and not to the window. The leading byte selects the answer
// and the controller reads what follows; a code without a case is ignored with its body unread.
void GetClanEvent(Network& network, PacketReadRequest& packet) {
  const Ref<Clans::ClanController> controller = network.player->Find<Clans::ClanController>();
  if (!controller) return;
  switch (static_cast<ClanResponse>(packet.getByte())) {
    case ClanResponse::BoostersInfo: return controller->SetBoostersInfo(packet);
    case ClanResponse::MoneyChanged: return controller->SetMoney(packet);
    case ClanResponse::BusinessesInfo: return controller->SetBusinessesInfo(packet);
  }
}

}  // namespace

// The handlers are local to this source, so this list is their only way out: a new one has no
// effect until it is added here. GetClanEvent is the only entry marked Bound.
std::vector<Handler> ClanHandlers() {
  return {VELMORA_HANDLER(getCheckNameMiniNameClan, NamedLoaded),
          VELMORA_HANDLER(getCreateClan, NamedLoaded),
          VELMORA_HANDLER(CheckClanEnabled, NamedLoaded),
          VELMORA_HANDLER(OpenClan_ID, NamedLoaded),
          VELMORA_HANDLER(OpenClan_ID_Enter, NamedLoaded),
          VELMORA_HANDLER(GetDeleteFromClanMy, NamedLoaded),
          VELMORA_HANDLER(GetDeleteFromClan, NamedLoaded),
          VELMORA_HANDLER(GetDeleteClan, NamedLoaded),
          VELMORA_HANDLER(GetExitClan, NamedLoaded),
          VELMORA_HANDLER(GetUpdateClanHistory, NamedLoaded),
          VELMORA_HANDLER(getChangeClan, NamedLoaded),
          VELMORA_HANDLER(getAddMoneysClan, NamedLoaded),
          VELMORA_HANDLER(getUpgradeMaxPlayers, NamedLoaded),
          VELMORA_HANDLER(getTopClan, NamedLoaded),
          VELMORA_HANDLER(getEditPlayerClanMy, NamedLoaded),
          VELMORA_HANDLER(getPlayerClanAcceptMy, NamedLoaded),
          VELMORA_HANDLER(getTransferClan, NamedLoaded),
          VELMORA_HANDLER(GetClanEvent, Bound)};
}

}  // namespace Velmora
