#pragma once

#include "server/module.h"

namespace Velmora::Server {

// Rides between taxi stands, paid by the distance, for a player who stands at one of them.
class TaxiRides : public Module {
 public:
  static constexpr float kReach = 15;  // metres from the stand at which the player may call

  explicit TaxiRides(GameServer& server);

 private:
  void UseTaxi(Session& session, PacketReadRequest& request);
};

}  // namespace Velmora::Server
