#pragma once

#include "server/module.h"

namespace Velmora::Server {

// Keeps the town alive for one player alone: two thirds of the bots walk and one third drive, through the same requests
// as real players. One that has been left far behind turns up again just out of a player's sight. Each bot has an
// account, whose card opens from its plate and to which money may be sent, and some of them live in clans (BotClans).
class Bots : public Module {
 public:
  explicit Bots(GameServer& server);
  ~Bots() override;

  void OnTick() override;

 private:
  class Crowd;
  std::unique_ptr<Crowd> _crowd;  // made at the first tick, when every module is there
  bool _hasStarted = false;
};

}  // namespace Velmora::Server
