#pragma once

#include <optional>

#include "server/module.h"

namespace Velmora::Server {

// Each account's rewards won and not yet claimed. Owns "rewardList", a list of {"id", "type" (a prize kind), "itemId",
// "value", "sellPrice", and for a car "tuning"}, which a state file may fill. Taking grants the reward when it can be
// granted now, selling pays its price; after either the client gets the balances and the garage, then the list.
// A car body waits here until it is installed on a car of its model in the tuning garage.
class RewardList : public Module {
 public:
  explicit RewardList(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLoaded(Session& session) override;

  static void SendList(Session& session);
  // The first body of that car model and body id that waits, taken out of the list; none when none waits.
  static std::optional<Json> TakeBody(Session& session, int carModel, int bodyId);
  // The bodies that wait for a car model, as the tuning shop lists them.
  static std::vector<int> BodiesFor(const Session& session, int carModel);

 private:
  void Handle(Session& session, PacketReadRequest& request);
  void Take(Session& session, int id);
  void Sell(Session& session, int id);
};

}  // namespace Velmora::Server
