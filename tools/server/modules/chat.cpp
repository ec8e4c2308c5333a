/*
 * Carries chat lines between players and keeps the recent ones for later lookup. Write trims a
 * line, turns it down while writing is off or a ban runs, cuts it to length, remembers it under a
 * fresh id and sends it to the listeners of its channel. Bans are stored in the account as an end
 * time, from which BanMinutesLeft works out the rest wherever it is needed. AnnounceBan uses the
 * same message layout and the same id counter, so ids never repeat between lines and notices.
 */
#include "server/modules/chat.h"

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "protocol/wire/feature_codes.h"
#include "server/login_answer.h"

namespace Velmora::Server {
namespace {

constexpr int64_t kMillisecondsPerMinute = 60'000;
// The sender of a ban notice: the client shows its line in green and offers the ban's details.
constexpr int kBanNotice = -777;
constexpr const char* kModeratorName = "Moderator";

// The number that tells the client a clan tag follows; the clans themselves live elsewhere.
int ClanMark(const Avatar& avatar) { return avatar.clanTag.empty() ? kNone : 1; }

}  // namespace

Chat::Chat(GameServer& server) : Module(server) {
  On(ServerAction::SendChatMessage, &Chat::Write);
  On(ServerAction::CheckChatBanInfo, &Chat::CheckBan);
}

void Chat::NewAccount(Json& account) {
  account["chatBanUntil"] = 0;
  account["chatOff"] = false;
}

void Chat::OnLogin(Session& session, LoginAnswer& answer) { answer.chatBan = BanMinutesLeft(session); }

int Chat::BanMinutesLeft(const Session& session) {
  // Rounds up, so a running ban never shows as 0: 1 ms left gives 1 minute, 60,000 ms give 1 and
  // 60,001 ms give 2. An end in the past gives 0, which means no ban.
  const int64_t left = session.Account().at("chatBanUntil").get<int64_t>() - GameServer::UtcMilliseconds();
  return left <= 0 ? 0 : static_cast<int>((left + kMillisecondsPerMinute - 1) / kMillisecondsPerMinute);
}

void Chat::Write(Session& session, PacketReadRequest& request) {
  std::string text(Text::Trim(request.getString()));
  const auto channel = static_cast<ChatType>(request.getInt());
  // Blank lines and bots are dropped without an answer, whereas the refusals below tell the sender
  // why.
  if (text.empty() || session.IsBot()) return;
  if (session.Account().at("chatOff").get<bool>()) {
    return session.Send(ServerEvent::failChatWrite,
                        PacketWriteRequest().addInt(static_cast<int>(ChatWriteFailure::WritingOff)));
  }
  if (const int minutes = BanMinutesLeft(session); minutes > 0) {
    return session.Send(ServerEvent::failChatWrite,
                        PacketWriteRequest().addInt(static_cast<int>(ChatWriteFailure::Banned)).addInt(minutes));
  }
  text = std::string(Text::Left(text, kLongestText));

  const Avatar& avatar = session.avatar;
  const int messageId = _nextMessageId++;
  _lines[messageId] = {session.Account().at("id").get<int>(), avatar.name, text};
  // Ids only grow, so the map's first entry is the oldest line.
  if (_lines.size() > kRememberedLines) _lines.erase(_lines.begin());
  PacketWriteRequest message;
  message.addInt(messageId).addInt(static_cast<int>(channel)).addString(avatar.name).addString(text);
  message.addInt(session.id).addInt(session.Account().at("id").get<int>()).addInt(ClanMark(avatar));
  if (ClanMark(avatar) != kNone) message.addString(avatar.clanTag);

  switch (channel) {
    case ChatType::Near: server.SendNear(avatar.position, ServerEvent::getChatMessage, message); break;
    case ChatType::World:
      server.ForEachListener([&](Session& listener) { listener.Send(ServerEvent::getChatMessage, message); });
      break;
    case ChatType::Clan:
      // Without this, a sender who has no clan would reach everyone else without one, as their
      // empty names match.
      if (avatar.clan.empty()) return;
      server.ForEachListener([&](Session& listener) {
        if (listener.avatar.clan == avatar.clan) listener.Send(ServerEvent::getChatMessage, message);
      });
      break;
    default: break;  // the other channels are the client's own
  }
}

const Chat::Line* Chat::FindLine(int messageId) const {
  // The pointer holds until the line is pushed out by newer ones.
  const auto found = _lines.find(messageId);
  return found == _lines.end() ? nullptr : &found->second;
}

void Chat::AnnounceBan(const std::string& bannedName, const std::string& text, const std::string& reason,
                       const std::string& duration) {
  PacketWriteRequest message;
  // The notice takes an id but isn't remembered, so FindLine gives null for it. kBanNotice fills
  // both the session's and the account's place; the ban's details come after the clan mark, where
  // an ordinary line has ended.
  message.addInt(_nextMessageId++).addInt(static_cast<int>(ChatType::World)).addString(kModeratorName);
  message.addString(bannedName + " is banned from the chat").addInt(kBanNotice).addInt(kBanNotice).addInt(kNone);
  message.addString(text).addString(bannedName).addString(reason).addString(duration);
  server.ForEachListener([&](Session& listener) { listener.Send(ServerEvent::getChatMessage, message); });
}

void Chat::CheckBan(Session& session, PacketReadRequest&) {
  session.Send(ServerEvent::getChatBanInfo, PacketWriteRequest().addInt(BanMinutesLeft(session)));
}

}  // namespace Velmora::Server
