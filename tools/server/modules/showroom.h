#pragma once

#include "server/module.h"

namespace Velmora::Server {

// The car dealer's stands: which car each shows, at the catalogue's price, and buying it into the first free slot of
// the garage. A purchase is answered with the whole garage, whether it was granted or not.
class Showroom : public Module {
 public:
  explicit Showroom(GameServer& server);

 private:
  void Handle(Session& session, PacketReadRequest& request);
  void SendStand(Session& session, int standId) const;
  void Buy(Session& session, int standId);
};

}  // namespace Velmora::Server
