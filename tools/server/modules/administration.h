#pragma once

#include <utility>
#include <vector>

#include "server/module.h"

namespace Velmora::Server {

// The administrators' tools: gifts of money, diamonds, resources and VIP levels to an account, kicking, teleporting to
// a player, and bans. An administrator is an account named with --admin or whose stored "admin" is true (or everyone,
// with the all-admin switch of tests). Every command checks the sender's rights here, whatever the client's flag says;
// a refused one changes nothing and is logged. Owns each account's "ban": {"by", "added", "until", "permanent"}, with
// the times in UTC milliseconds.
class Administration : public Module {
 public:
  // The longest ban in minutes that is not for good: ten years.
  static constexpr int kLongestBanMinutes = 10 * 366 * 24 * 60;
  // The longest VIP grant in days.
  static constexpr int kLongestVipDays = 3650;
  // Seconds of warning that everyone gets before a restart.
  static constexpr int kRestartWarningSeconds = 30;

  explicit Administration(GameServer& server);

  bool IsAdmin(const Session& session) const;
  // Whether the account is banned now; a ban that has run out is taken away.
  static bool IsBanned(Json& account);

  void OnLogin(Session& session, LoginAnswer& answer) override;
  // Carries out the account transfers whose players have left.
  void OnTick() override;

 private:
  // The sender's rights, logged when refused.
  bool Allowed(const Session& session, std::string_view command) const;
  Json* AccountById(int accountId) const;
  Session* OnlineByAccount(int accountId) const;

  void LookUp(Session& session, PacketReadRequest& request);
  void AddMoneys(Session& session, PacketReadRequest& request);
  void AddResources(Session& session, PacketReadRequest& request);
  void GiveVip(Session& session, PacketReadRequest& request);
  void Exclude(Session& session, PacketReadRequest& request);
  void TeleportTo(Session& session, PacketReadRequest& request);
  void SendBans(Session& session, PacketReadRequest& request);
  void Ban(Session& session, PacketReadRequest& request);
  void Unban(Session& session, PacketReadRequest& request);
  void TransferAccount(Session& session, PacketReadRequest& request);
  void GiveCar(Session& session, PacketReadRequest& request);
  void GiveSkin(Session& session, PacketReadRequest& request);
  void AddCandies(Session& session, PacketReadRequest& request);
  void ChangeNickname(Session& session, PacketReadRequest& request);
  void SetInvisibility(Session& session, PacketReadRequest& request);
  void LaunchFireworks(Session& session, PacketReadRequest& request);
  void RestartServer(Session& session, PacketReadRequest& request);
  void MoveAccount(int fromId, int toId);

  // From and to: each waits until both players have been put out, so that nothing that they leave behind is written
  // into the moved account.
  std::vector<std::pair<int, int>> _pendingTransfers;
};

}  // namespace Velmora::Server
