#pragma once

#include "engine/core/random.h"
#include "server/local_client.h"

namespace Velmora::Server {

// Where a bot may be put: between two distances from a point, in world space.
struct Ring {
  Vec3 centre;
  float inner = 0;
  float outer = 0;

  bool Contains(Vec3 point) const {
    const float distance = Distance(centre, point);
    return distance >= inner && distance <= outer;
  }
};

// A made-up player, with an account of its own that is kept apart from the players'. It follows a lead point that runs
// along its route, which rounds every corner.
class Bot {
 public:
  // The first bots are of the level, and have the money, to found a clan.
  static constexpr int kFounders = 2;

  Bot(GameServer& server, int number, float leadDistance);
  virtual ~Bot() = default;

  // Starts a new route in the ring; false if there is no place for this kind of bot there.
  virtual bool PlaceIn(const Ring& ring) = 0;
  // Moves on and reports.
  virtual void Step(float deltaTime) = 0;

  Vec3 Position() const { return _position; }
  Vec3 Forward() const { return Normalized(_lead - _position); }
  // Sends what a player's client would.
  LocalClient& Client() { return client; }
  Json& Account() const;
  // Its account was made at this start, not found in the state file.
  bool IsNew() const { return _isNew; }

 protected:
  // The route's next point, asked for when the lead has reached the last one.
  virtual Vec3 NextWaypoint() = 0;
  void StartRoute(Vec3 position, Vec3 firstWaypoint);
  void Advance(float metres);
  // Puts the bot aside, off its route; the next Advance draws it back towards the lead.
  void Displace(Vec3 offset) { _position += offset; }

  LocalClient client;
  Rng rng;

 private:
  const float _leadDistance;  // metres
  bool _isNew = false;
  Vec3 _position;
  Vec3 _lead;
  Vec3 _waypoint;
};

}  // namespace Velmora::Server
