#pragma once

#include "server/module.h"

namespace Velmora::Server {

// Other players' cards, and the transfers made from them. Each sender may send each other player at most
// kDiamondsPerDay diamonds and kMoneyPerDay money in a UTC day; owns "cardTransfers", what the account has sent on
// its last day of transfers ({"day": days since the epoch, "to": {account id: [diamonds, money]}}). Reads "vipType"
// (0 when absent) for the card's badge.
class PlayerCards : public Module {
 public:
  static constexpr int kDiamondsPerDay = 100;
  static constexpr int kMoneyPerDay = 100'000;

  explicit PlayerCards(GameServer& server);

  void NewAccount(Json& account) override;

 private:
  void OpenByServerId(Session& session, PacketReadRequest& request);
  void OpenByAccountId(Session& session, PacketReadRequest& request);
  void Transfer(Session& session, PacketReadRequest& request);
  // The card of that account, or the reply that there is none.
  void SendCard(Session& viewer, const Json* account);
  // What the sender may still send the recipient today: diamonds, then money.
  std::pair<int, int> LimitsLeft(Session& sender, int recipientId) const;
  Json* AccountById(int accountId) const;
  Session* OnlineByAccount(int accountId) const;
  int TopPlace(const Json& account) const;
};

}  // namespace Velmora::Server
