// Chat messages, chat bans, and the moderators' reports and ban histories.

#include "other_players/enemies.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/wire/feature_codes.h"
#include "social/chat/chat.h"

namespace Velmora {
namespace {

constexpr int kNoClan = -1;

// The reads follow the order on the wire, so none may be moved or skipped. The four ban strings
// come only with a ban notice that has no clan, the tag only with a clan, so a packet carries one
// of these groups or neither.
void getChatMessage(Network& network, PacketReadRequest& packet) {
  const int messageId = packet.getInt();
  const int channel = packet.getInt();
  std::string nick = packet.getString();
  std::string text = packet.getString();
  const int userId = packet.getInt();
  const int userIdBd = packet.getInt();
  const int clan = packet.getInt();
  std::string banText, banNick, banReason, banTime, clanTag;
  if (userId == ChatSenders::kBanNotice && clan == kNoClan) {
    banText = packet.getString();
    banNick = packet.getString();
    banReason = packet.getString();
    banTime = packet.getString();
  }
  if (clan != kNoClan) clanTag = packet.getString();

  const Ref<Chat> chat = Chat::Instance();
  if (!chat) return;
  // The text is copied, not moved, because ShowChatMessage below still needs it. The wire gives
  // the ban text before the nick, while the parameters take the nick first.
  chat->AddChatMessage(messageId, std::move(nick), text, userId, userIdBd, std::move(clanTag), channel,
                       std::move(banNick), std::move(banText), std::move(banReason), std::move(banTime));
  // The lists take the message in any case; this second display is left out while the chat is off
  // or the sender is ignored.
  if (chat->IsChatActive && !chat->IsIgnored(userIdBd) && network.enemies) {
    network.enemies->ShowChatMessage(userId, text);
  }
}

void failChatWrite(Network&, PacketReadRequest& packet) {
  const auto reason = static_cast<ChatWriteFailure>(packet.getInt());
  const Ref<Chat> chat = Chat::Instance();
  if (reason == ChatWriteFailure::Banned) {
    // Of the reasons handled here, only this one has a number after it, which is read even when
    // there is no chat.
    const int minutes = packet.getInt();
    if (chat) chat->GetChatBanInfo(minutes);
  } else if (reason == ChatWriteFailure::WritingOff && chat) {
    chat->DisableInputFields();
  }
}

void getChatBanInfo(Network&, PacketReadRequest& packet) {
  const int minutes = packet.getInt();
  if (const Ref<Chat> chat = Chat::Instance()) chat->GetChatBanInfo(minutes);
}

void getReportsModerator(Network&, PacketReadRequest& packet) {
  if (const Ref<Chat> chat = Chat::Instance()) chat->GetReportsModerator(packet);
}

void get_ban_get_history(Network&, PacketReadRequest& packet) {
  if (const Ref<Chat> chat = Chat::Instance()) chat->get_ban_get_history(packet);
}

}  // namespace

std::vector<Handler> ChatHandlers() {
  return {VELMORA_HANDLER(getChatMessage, Loaded), VELMORA_HANDLER(failChatWrite, NamedLoaded),
          VELMORA_HANDLER(getChatBanInfo, None), VELMORA_HANDLER(getReportsModerator, Silent),
          VELMORA_HANDLER(get_ban_get_history, NamedLoaded)};
}

}  // namespace Velmora
