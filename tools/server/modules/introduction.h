#pragma once

#include "server/module.h"

namespace Velmora::Server {

// The introductory quest: a new account plays it, and one that has ended it never again. At its end the player
// chooses where to start, and is put there.
class Introduction : public Module {
 public:
  explicit Introduction(GameServer& server);

  // Where each spawn location puts a newcomer, and which way they face: world metres and degrees of yaw.
  struct Place {
    Vec3 position;
    float yaw = 0;
  };
  static const Place& SpawnPlace(int id);

 private:
  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;
  void SendNewLocation(Session& session, PacketReadRequest& request);
  void EndStartQuest(Session& session, PacketReadRequest& request);
};

}  // namespace Velmora::Server
