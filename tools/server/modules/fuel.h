#pragma once

#include "server/module.h"

namespace Velmora::Server {

// Takes the fee for topping up a vehicle that has run dry. Tanks are the client's.
class Fuel : public Module {
 public:
  explicit Fuel(GameServer& server);

 private:
  void TopUp(Session& session, PacketReadRequest& request);
};

}  // namespace Velmora::Server
