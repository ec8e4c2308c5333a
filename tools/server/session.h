#pragma once

#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "protocol/wire/packet_framer.h"
#include "protocol/wire/packet_write_request.h"
#include "protocol/wire/server_event.h"

namespace Velmora::Server {

using Json = nlohmann::json;

// In place of the id of a player, a car, a hat or a seat.
inline constexpr int kNone = -1;

// The way to one client.
class Link {
 public:
  virtual ~Link() = default;
  virtual void Send(const Bytes& packet) = 0;
  virtual void Close() = 0;
};

// What other players see of a player. Each module keeps its own fields current.
struct Avatar {
  Vec3 position;  // world space; the car's while in one
  Vec3 rotation;  // Euler angles
  int interiorId = 0;
  std::string name;
  std::string clan;
  std::string clanTag;
  std::array<int, 3> topPlaces{kNone, kNone, kNone};
  int skin = 0;
  int hat = kNone;
  int seatId = kNone;      // of the bench or chair sat on
  int carId = kNone;       // of the car sat in, own or not
  bool invisible = false;  // an administrator flying the free camera: the others neither see nor hear of them
};

// One connected client.
class Session {
 public:
  // A bot has no link.
  Session(int id, std::unique_ptr<Link> link) : id(id), _link(std::move(link)) {}

  void Send(ServerEvent event, const PacketWriteRequest& packet = {});
  bool IsBot() const { return !_link; }
  bool IsLoggedIn() const { return _account != nullptr; }
  // The client has finished loading. Before that it drops, or complains of, most messages.
  bool IsLoaded() const { return _isLoaded; }
  // What is kept between visits. Only once logged in.
  Json& Account() const { return *_account; }

  // The id under which other players see this one; never used twice.
  const int id;
  Avatar avatar;

 private:
  friend class GameServer;

  std::unique_ptr<Link> _link;
  PacketFramer _framer;
  Json* _account = nullptr;
  bool _isLoaded = false;
  bool _isDropped = false;
};

}  // namespace Velmora::Server
