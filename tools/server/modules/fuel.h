#pragma once

#include "server/module.h"

namespace Velmora::Server {

// Takes the money for fuel: a fill at a station, bought by the litre, and the fee for topping up a vehicle that has
// run dry. Tanks are the client's.
class Fuel : public Module {
 public:
  explicit Fuel(GameServer& server);

 private:
  void TopUp(Session& session, PacketReadRequest& request);
  void FillAtStation(Session& session, PacketReadRequest& request);
};

}  // namespace Velmora::Server
