#pragma once

#include "server/module.h"

namespace Velmora::Server {

// The leaderboards of the loading screen and the phone: the best ten accounts by experience, the best ten clan members
// by what they earned their clan, and the best ten clans by their top experience.
class Tops : public Module {
 public:
  explicit Tops(GameServer& server);

 private:
  void Answer(Session& session, PacketReadRequest& packet);
};

}  // namespace Velmora::Server
