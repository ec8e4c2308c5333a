#pragma once

#include <map>
#include <utility>

#include "server/module.h"

namespace Velmora::Server {

// Who sits on which bench or chair. A seat goes to the first who asks; others near are told.
class Seats : public Module {
 public:
  explicit Seats(GameServer& server);

  void OnLeave(Session& session) override;
  // Stands the player up, as when it goes into or out of an interior.
  void Free(Session& session);

 private:
  void Request(Session& session, PacketReadRequest& request);
  void ChangeInterior(Session& session, PacketReadRequest& request);

  std::map<std::pair<int, int>, int> _holders;  // player id by interior id and seat id; interior 0 is the outdoors
};

}  // namespace Velmora::Server
