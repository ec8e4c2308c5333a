/*
 * Carries a festive item from a player's inventory into the world and tells nearby clients of it.
 * A use passes the checks of CanPlace, pays with one count and a cool-down, and ends in Place,
 * which adds to _placed and calls Tell. Tell records in toldTo who has been shown an item, so the
 * tick can offer it to those who come near later, and DestroyPlaced knows whom to notify. Counts
 * live in the account; placed items and cool-downs are held in memory.
 */
#include "server/modules/items.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "server/login_answer.h"
#include "server/session.h"

namespace Velmora::Server {
namespace {

constexpr int kStartCount = 5;       // of each kind, for a new account
constexpr float kTouchRange = 15;    // metres from a snowman or pumpkin within which a player may burst it
constexpr float kPlacingRange = 10;  // metres from the player within which an item may be put
constexpr int kShowFireworks = 8;    // of the administrator's show
constexpr float kShowRadius = 12;    // metres

// The inventory's JSON keys are the enum's number in decimal; OnLogin and SendCounts turn them
// back with std::stoi, which throws on a key that is not a number.
std::string Key(ItemType type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

Items::Items(GameServer& server) : Module(server) { On(ServerAction::Inventory, &Items::Request); }

void Items::NewAccount(Json& account) {
  Json counts = Json::object();
  for (const ItemType type : kItemTypes) counts[Key(type)] = kStartCount;
  account["inventory"] = counts;
}

void Items::OnLogin(Session& session, LoginAnswer& answer) {
  for (const auto& [type, count] : session.Account().at("inventory").items()) answer.inventory[std::stoi(type)] = count;
}

// Those who log in near an item, or walk up to it, are told of it here.
void Items::OnTick() {
  const double now = GameServer::Now();
  // Expired items go before the telling, so that one past its end is not shown to a newcomer.
  // Nothing is sent at an expiry: the spawn packet already carried the time left.
  std::erase_if(_placed, [now](const Placed& item) { return item.ends <= now; });
  for (Placed& item : _placed) Tell(item);
}

void Items::Request(Session& session, PacketReadRequest& request) {
  switch (static_cast<ItemsActionRequest>(request.getByte())) {
    case ItemsActionRequest::UseItem: {
      // Read into locals first, since the order in which a call's arguments are evaluated is
      // unspecified and the fields must be read in wire order.
      const ItemType type{request.getInt()};
      const Vec3 position = request.getVec3();
      return Use(session, type, position, request.getFloat());
    }
    case ItemsActionRequest::DestroyEstablishedItem: return DestroyPlaced(session, request.getInt());
  }
}

// Finite values are checked before the distance, because a NaN distance compares false with
// kPlacingRange and would slip through. Jukeboxes must also stand at least kJukeboxAudibleRadius
// apart; other kinds may crowd together.
bool Items::CanPlace(const Session& session, ItemType type, Vec3 position, float yaw) const {
  if (!IsItemType(type) || !IsFinite(position) || !std::isfinite(yaw) || session.avatar.interiorId != 0) return false;
  if (Distance(position, session.avatar.position) > kPlacingRange) return false;
  return type != ItemType::Jukebox || std::ranges::none_of(_placed, [&](const Placed& other) {
           return other.type == ItemType::Jukebox && Distance(other.position, position) < kJukeboxAudibleRadius;
         });
}

void Items::Place(ItemType type, Vec3 position, float yaw) {
  const double now = GameServer::Now();
  Tell(_placed.emplace_back(
      Placed{.id = _nextId++, .type = type, .position = position, .yaw = yaw, .ends = now + ItemLifetime(type)}));
}

bool Items::PlaceGift(Session& session, ItemType type, Vec3 position, float yaw) {
  if (!CanPlace(session, type, position, yaw)) return false;
  Place(type, position, yaw);
  return true;
}

void Items::Use(Session& session, ItemType type, Vec3 position, float yaw) {
  if (!CanPlace(session, type, position, yaw)) return;
  // A kind missing from the account comes back from operator[] as null, and is refused like a
  // count of zero.
  Json& count = session.Account().at("inventory")[Key(type)];
  if (count.is_null() || count.get<int>() <= 0) return;
  const double now = GameServer::Now();
  // A first use creates an entry of 0, which does not hold it back. Nothing has been deducted up
  // to here, so a refusal costs the player nothing.
  double& cooldown = _cooldowns[session.id][type];
  if (cooldown > now) return;

  count = count.get<int>() - 1;
  cooldown = now + ItemCooldown(type);
  SendCounts(session);
  PacketWriteRequest cooling;
  cooling.addByte(static_cast<uint8_t>(ItemsActionResponse::CooldownItem)).addInt(static_cast<int>(type));
  session.Send(ServerEvent::GetItemActions, cooling.addInt(ItemCooldown(type)));
  Place(type, position, yaw);
}

void Items::LaunchFireworks(Vec3 center) {
  const double now = GameServer::Now();
  for (int i = 0; i < kShowFireworks; ++i) {
    // Steps of 45 degrees: i = 2 gives 90, so that firework stands 12 metres from the centre along
    // z.
    const float angle = 2 * kPi * static_cast<float>(i) / kShowFireworks;
    const Vec3 position = center + Vec3(std::cos(angle), 0, std::sin(angle)) * kShowRadius;
    Placed& item = _placed.emplace_back(Placed{.id = _nextId++,
                                               .type = ItemType::Firework,
                                               .position = position,
                                               .yaw = 0,
                                               .ends = now + ItemLifetime(ItemType::Firework)});
    Tell(item);
  }
}

void Items::DestroyPlaced(Session& session, int id) {
  const auto found = std::ranges::find(_placed, id, &Placed::id);
  if (found == _placed.end() || (found->type != ItemType::Snowman && found->type != ItemType::Pumpkin)) return;
  if (Distance(found->position, session.avatar.position) > kTouchRange) return;
  PacketWriteRequest destroyed;
  destroyed.addByte(static_cast<uint8_t>(ItemsActionResponse::DestroyItem)).addInt(id);
  for (const int sessionId : found->toldTo) {
    if (Session* told = server.Find(sessionId)) told->Send(ServerEvent::GetItemActions, destroyed);
  }
  _placed.erase(found);
}

void Items::SendCounts(Session& session) {
  const Json& counts = session.Account().at("inventory");
  PacketWriteRequest packet;
  packet.addInt(static_cast<int>(counts.size()));
  for (const auto& [type, count] : counts.items()) packet.addInt(std::stoi(type)).addInt(count.get<int>());
  session.Send(ServerEvent::GetInventoryItems, packet);
}

PacketWriteRequest Items::SpawnPacket(const Placed& item) const {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(ItemsActionResponse::SpawnItem))
      .addInt(item.id)
      .addInt(static_cast<int>(item.type));
  packet.addVec3(item.position).addFloat(item.yaw);
  // Time left, not the end time, since the end is on the server's clock: an item ending at 160 and
  // told at 130 carries 30.
  return std::move(packet.addFloat(static_cast<float>(item.ends - GameServer::Now())));
}

void Items::Tell(Placed& item) const {
  server.ForEachListener([&](Session& session) {
    if (Distance(item.position, session.avatar.position) > GameServer::kSightRange) return;
    // insert reports true only the first time, so a session gets one spawn packet per item. The
    // range test comes first, so someone far off is not marked as told.
    if (item.toldTo.insert(session.id).second) session.Send(ServerEvent::GetItemActions, SpawnPacket(item));
  });
}

}  // namespace Velmora::Server
