#pragma once

#include "server/module.h"

namespace Velmora::Server {

// The administrators' figures of the server, answered once a second while their page is open: who is online, how many
// accounts there are, the payments (there is no shop: none), the clans' running boosters and those bought with clan
// money, the ads watched for more work time and for a car's rental, and how long the server has been up. Keeps the
// ad counts in the world's "figures".
class ServerFigures : public Module {
 public:
  explicit ServerFigures(GameServer& server);

 private:
  void Answer(Session& session, PacketReadRequest& request);
  void CountAd(Session& session, PacketReadRequest& request);

  double _started;
};

}  // namespace Velmora::Server
