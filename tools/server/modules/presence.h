#pragma once

#include "server/module.h"

namespace Velmora::Server {

// Where players are: it places them at login, relays the samples of those on foot, describes them on request and tells
// those around when one has gone. Owns "position", "yaw" and "interior", where the player last stood; reads "clan" and
// "clanTag", which only a test sets.
class Presence : public Module {
 public:
  // Of a new account: on the wide pavement of the main street.
  static constexpr Vec3 kStartPosition{-2100, 175.25f, 6870};

  explicit Presence(GameServer& server);

  // The name, the clan, and the clan's tag if there is a clan.
  static void WriteNames(PacketWriteRequest& packet, const Avatar& avatar);

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;
  void OnLeave(Session& session) override;

 private:
  void Move(Session& session, PacketReadRequest& request);
  void ChangeInterior(Session& session, PacketReadRequest& request);
  void Describe(Session& session, PacketReadRequest& request);
  Vec3 Unoccupied(const Session& session, Vec3 position) const;
};

}  // namespace Velmora::Server
