#pragma once

#include "server/module.h"

namespace Velmora::Server {

// The pier's boats: buying them for money, diamonds or metal (once the metal workshop is built), selling them for
// money, and putting an owned one in the water at the pier. Owns "boats", the ids of the boats that the account owns.
// A purchase or a sale that is granted is answered with message 96, the balances and the owned list; a refused one
// with nothing. Message 92 is answered with 95, the owned list alone.
class Pier : public Module {
 public:
  static constexpr float kLaunchReach = 50;  // metres from one of the pier's launch points, where a boat may be put

  explicit Pier(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;

  // Message 95: the owned list, after something else (a trade) has changed it.
  static void SendOwned(Session& session);

 private:
  void List(Session& session, PacketReadRequest& request);
  void Buy(Session& session, PacketReadRequest& request);
  void Sell(Session& session, PacketReadRequest& request);
  void Launch(Session& session, PacketReadRequest& request);
  void SendResult(Session& session) const;
};

}  // namespace Velmora::Server
