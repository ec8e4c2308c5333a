#pragma once

#include <map>
#include <set>
#include <vector>

#include "inventory/catalogue/item_types.h"
#include "server/module.h"

namespace Velmora::Server {

// The festive items that players own and place: the counts, the cool-downs, and what stands in the world.
class Items : public Module {
 public:
  explicit Items(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;
  void OnLeave(Session& session) override { _cooldowns.erase(session.id); }
  void OnTick() override;

  // Fireworks that nobody pays for, in a ring around a point in the world.
  void LaunchFireworks(Vec3 center);
  // The account's counts of each kind, as the client keeps them.
  static void SendCounts(Session& session);
  // Puts an item that the player was given, not one of the inventory's, where they stand; false when it may not go
  // there.
  bool PlaceGift(Session& session, ItemType type, Vec3 position, float yaw);

 private:
  struct Placed {
    int id = 0;
    ItemType type = ItemType::None;
    Vec3 position;         // world space
    float yaw = 0;         // degrees
    double ends = 0;       // on the server's clock
    std::set<int> toldTo;  // the sessions that show it, to whom its end goes
  };

  void Request(Session& session, PacketReadRequest& request);
  void Use(Session& session, ItemType type, Vec3 position, float yaw);
  bool CanPlace(const Session& session, ItemType type, Vec3 position, float yaw) const;
  void Place(ItemType type, Vec3 position, float yaw);
  void DestroyPlaced(Session& session, int id);
  // Shows the item to those in sight who have not been told of it yet.
  void Tell(Placed& item) const;
  PacketWriteRequest SpawnPacket(const Placed& item) const;

  std::vector<Placed> _placed;
  std::map<int, std::map<ItemType, double>> _cooldowns;  // when each ends, by player
  int _nextId = 1;
};

}  // namespace Velmora::Server
