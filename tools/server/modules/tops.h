#pragma once

#include "server/module.h"

namespace Velmora::Server {

// The leaderboards of the loading screen. It ranks the stored accounts; there are no clans to rank.
class Tops : public Module {
 public:
  explicit Tops(GameServer& server);

 private:
  void Answer(Session& session, PacketReadRequest& packet);
};

}  // namespace Velmora::Server
