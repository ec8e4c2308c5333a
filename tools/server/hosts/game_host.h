#pragma once

#include <memory>

#include "engine/core/time.h"

namespace Velmora::Server {

class GameServer;

// Carries a game server's packets over TCP and over WebSockets, each on a free loopback port. It works only inside
// Poll, on the game server's thread. Destroying it drops its clients.
class GameHost {
 public:
  explicit GameHost(GameServer& server);
  ~GameHost();

  int TcpPort() const;
  int WebSocketPort() const;
  // Serves the sockets for that long, or with zero only what is ready.
  void Poll(Milliseconds duration = {});

 private:
  class Sockets;
  std::unique_ptr<Sockets> _sockets;
};

}  // namespace Velmora::Server
