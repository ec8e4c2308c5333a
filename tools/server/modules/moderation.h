#pragma once

#include "server/module.h"

namespace Velmora::Server {

// Reports of chat lines, the moderators' inbox and their chat bans, and the administrators' panels of the moderators.
// A moderator is an account named with --moderator or whose "moderator" is true, unless an administrator has switched
// its "moderatorActive" off. Keeps the open reports in the world's "reports", and owns each account's "chatBans", the
// history of its bans (an administrator's unban marks one "lifted", a moderator's mistake), and the moderator's
// "moderatorDescription" and "moderatorAdded" (UTC milliseconds); the bans themselves are the chat's "chatBanUntil".
class Moderation : public Module {
 public:
  // The newest reports that one inbox lists.
  static constexpr size_t kInboxLength = 50;
  // The newest bans that one panel lists.
  static constexpr size_t kPanelLength = 100;
  static constexpr size_t kLongestDescription = 200;  // bytes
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
  // The administrators' panels: the bans that moderators gave, the moderators, and one moderator's card.
  void SendPanel(Session& session, PacketReadRequest& request);
  void AddModerator(Session& session, PacketReadRequest& request);
  void TurnOnOff(Session& session, PacketReadRequest& request);
  void UnbanByModerator(Session& session, PacketReadRequest& request);
  bool IsAdmin(const Session& session, std::string_view command) const;
  bool IsModeratorAccount(const Json& account) const;
  // The bans given by that moderator, or by any when kNone, newest first, at most kPanelLength.
  void WriteBans(PacketWriteRequest& packet, int moderatorId) const;
  Json& Reports() const;
  // The stored account of that id, or null.
  Json* AccountById(int accountId) const;
};

}  // namespace Velmora::Server
