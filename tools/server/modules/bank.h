#pragma once

#include <set>

#include "server/module.h"

namespace Velmora::Server {

// The bank: diamonds exchanged for money at a fixed rate, one deposit per account (its "deposit"), and transfers
// between accounts, kept in the world's "bankTransfers" since each concerns two. A transfer takes the sender's money at
// once and gives it to the recipient when its processing time has run out; until then either side may cancel it, which
// gives the money back. What an account may send in a UTC day follows its VIP level and the recipient's; its list
// shows the headline limit of its own level. Deposits and transfers run on the UTC clock, which a test drives.
class Bank : public Module {
 public:
  static constexpr int kExchangeRate = 250;  // money for one diamond
  static constexpr int kMinDepositSum = 1000, kMaxDepositSum = 1'000'000;
  static constexpr int kMinDepositDays = 1, kMaxDepositDays = 28;
  static constexpr int kListedTransfers = 50;  // the newest of an account's transfers that its list shows

  explicit Bank(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLeave(Session& session) override;
  void OnTick() override;

  // From the options, and settable by a test: seconds that a transfer takes, and that a deposit's day lasts.
  double transferSeconds;
  double daySeconds;

 private:
  void Handle(Session& session, PacketReadRequest& request);

  void SendRate(Session& session) const;
  void Exchange(Session& session, int diamonds);
  void SendTerms(Session& session) const;
  void SendState(Session& session) const;
  void OpenDeposit(Session& session, int sum, int days);
  void CloseDeposit(Session& session);
  void TakeDeposit(Session& session);
  void NewTransfer(Session& session, int recipientId, int sum);
  void CancelTransfer(Session& session, int transferId);

  Json& Transfers() const;
  // Money the account has sent today in transfers that were not cancelled.
  int SentToday(int accountId) const;
  // What the account may still send today: to that recipient, or without one, up to its own level's headline limit.
  int Remaining(const Json& sender, const Json* recipient) const;
  void SendList(Session& session) const;
  // To the listening sides of a transfer: its status, with each one's limits.
  void TellStatus(const Json& transfer) const;
  void WriteLimits(PacketWriteRequest& packet, int accountId) const;
  static void WriteTransfer(PacketWriteRequest& packet, const Json& transfer);
  // Money to an account, where it is: at once when it is online, else in its stored balance.
  void Pay(int accountId, int amount) const;
  Session* Online(int accountId) const;
  Json* AccountById(int accountId) const;
  static int AccountId(const Session& session);
  static void SendMoney(Session& session);

  std::set<int> _subscribed;  // sessions whose transfer screen is open
};

}  // namespace Velmora::Server
