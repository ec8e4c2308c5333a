#pragma once

#include "server/module.h"

namespace Velmora::Server {

// Passes a player's gesture on to those who can see it.
class Gestures : public Module {
 public:
  explicit Gestures(GameServer& server);

 private:
  void Relay(Session& session, PacketReadRequest& request);
};

}  // namespace Velmora::Server
