#pragma once

#include "server/module.h"

namespace Velmora::Server {

// The chat's channels: Near reaches those in sight, Clan the sender's clan, World everyone. Owns "chatBanUntil" (UTC
// milliseconds; 0 for none) and "chatOff" (writing switched off).
class Chat : public Module {
 public:
  static constexpr int kLongestText = 200;  // characters; the rest is cut off

  explicit Chat(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;

 private:
  void Write(Session& session, PacketReadRequest& request);
  void CheckBan(Session& session, PacketReadRequest& request);
  static int BanMinutesLeft(const Session& session);

  int _nextMessageId = 1;
};

}  // namespace Velmora::Server
