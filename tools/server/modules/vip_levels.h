#pragma once

#include <array>
#include <map>

#include "server/module.h"

namespace Velmora::Server {

// The VIP levels (request 146, message 135): the benefit table, the same for everyone, and each account's level with
// its expiry. There is no shop: a level comes from `grants` (the command line) or from the stored account, and runs
// out on its own, when the client is told. Owns "vipLevel" (0 Basic to 3 Platinum) and "vipExpires" (UTC
// milliseconds; 0 with Basic).
class VipLevels : public Module {
 public:
  static constexpr int kLevels = 4;

  // One row of the table, in the order of the wire.
  struct Benefits {
    int transferLimit;
    float salary;
    float resources;
    float experience;
    int carMarketLots;
    int carMarketBids;
    int debtDays;
    float deposit;
    bool cardLabel;
    bool vipChat;
    bool noAds;
    int garageSlotsDiscount;                   // percent
    std::array<int, kLevels> recipientLimits;  // what a sender of this level may send to a recipient of each level
    int days;                                  // that one grant lasts
  };

  explicit VipLevels(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;
  void OnTick() override;

  // The level in force: Basic once the stored one has run out.
  static int Level(const Json& account);
  static const Benefits& Row(int level);
  static float SalaryMultiplier(const Session& session) { return Row(Level(session.Account())).salary; }
  // A whole reward times the account's salary factor, the fraction cut, as the client shows it.
  static int Salary(const Session& session, int reward);
  static int TransferLimit(int senderLevel, int recipientLevel);

  // Sets the level for a grant's days from now (Basic: for good), and tells a loaded client.
  void Grant(Session& session, int level);
  // A paid level for that many days from now, to an account online (told) or not: an administrator's gift, or a won
  // reward.
  static void Grant(Json& account, Session* online, int level, int days);

  // Account id → level, applied at each login unless the account already holds that level.
  std::map<int, int> grants;

 private:
  void Request(Session& session, PacketReadRequest& request);
  void SendTable(Session& session) const;
  static void SendStatus(Session& session);
  static void Set(Json& account, int level);

  double _nextCheck = 0;  // of the levels that run out, in Time::Real seconds
};

}  // namespace Velmora::Server
