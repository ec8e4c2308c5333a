#pragma once

#include "server/module.h"

namespace Velmora::Server {

// Reports of chat lines, the moderators' inbox and their chat bans. A moderator is an account named with --moderator
// or whose "moderator" is true. Keeps the open reports in the world's "reports", and owns each account's "chatBans",
// the history of its bans; the bans themselves are the chat's "chatBanUntil".
class Moderation : public Module {
 public:
  // The newest reports that one inbox lists.
  static constexpr size_t kInboxLength = 50;
  // Minutes of the ban for each reason, by the reason's number on the wire.
  static constexpr int kBanMinutes[] = {30, 60, 120, 240, 720, 1440};

  explicit Moderation(GameServer& server);

  bool IsModerator(const Session& session) const;

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;

 private:
  void Report(Session& session, PacketReadRequest& request);
  void SendInbox(Session& session, PacketReadRequest& request);
  void Ban(Session& session, PacketReadRequest& request);
  void SendHistory(Session& session, PacketReadRequest& request);
  Json& Reports() const;
  // The stored account of that id, or null.
  Json* AccountById(int accountId) const;
};

}  // namespace Velmora::Server
