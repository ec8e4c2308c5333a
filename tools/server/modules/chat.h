#pragma once

#include <map>
#include <string>

#include "server/module.h"

namespace Velmora::Server {

// The chat's channels: Near reaches those in sight, Clan the sender's clan, World everyone. Owns "chatBanUntil" (UTC
// milliseconds; 0 for none) and "chatOff" (writing switched off).
class Chat : public Module {
 public:
  static constexpr int kLongestText = 200;  // characters; the rest is cut off

  // A line that was carried, as the moderation knows it.
  struct Line {
    int authorAccount = kNone;
    std::string authorName;
    std::string text;
  };
  // Lines are remembered for reports and bans until this many newer ones have been carried.
  static constexpr size_t kRememberedLines = 2000;

  explicit Chat(GameServer& server);

  // Null for a line that was never carried, or has been forgotten.
  const Line* FindLine(int messageId) const;
  // Sends one ban notice line to every player, as the server's own line.
  void AnnounceBan(const std::string& bannedName, const std::string& text, const std::string& reason,
                   const std::string& duration);

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;

 private:
  void Write(Session& session, PacketReadRequest& request);
  void CheckBan(Session& session, PacketReadRequest& request);
  static int BanMinutesLeft(const Session& session);

  int _nextMessageId = 1;
  std::map<int, Line> _lines;  // by message id, oldest first
};

}  // namespace Velmora::Server
