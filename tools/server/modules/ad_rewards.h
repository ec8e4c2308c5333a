#pragma once

#include "server/module.h"

namespace Velmora::Server {

// Pays for the rewarded ads that a client says it has watched.
class AdRewards : public Module {
 public:
  explicit AdRewards(GameServer& server);

 private:
  void Earn(Session& session, PacketReadRequest& packet);
};

}  // namespace Velmora::Server
