#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "server/module.h"

namespace Velmora::Server {

// The air drop. Every few minutes (the options' "airDropMinutes"; none when 0) a crate lands at one of the drop points
// of data/air_drop.json, and everyone is told of an area on the map that holds it. While it stands its position is
// repeated every second, as a client lets a crate go a few seconds after the last one. The first player within reach
// who opens it gets money, diamonds, resources and experience; everyone else is told it is gone. Unopened, it goes
// after a while.
class AirDrop : public Module {
 public:
  static constexpr double kStandSeconds = 600;  // an unopened crate
  static constexpr double kRepeatSeconds = 1;   // between two positions
  static constexpr float kOpenReach = 6;        // metres from the opener's last report to the crate
  static constexpr float kCentreSpread = 0.8f;  // of the area's radius: how far the centre lies from the crate
  static constexpr int kExperience = 30;

  explicit AirDrop(GameServer& server);

  void OnLoaded(Session& session) override;
  void OnTick() override;

  // For a journey or the command line: a crate lands now, in place of any that stands.
  void DropNow();
  // The standing crate's world position; none between drops.
  std::optional<Vec3> Crate() const;
  // The area's centre (x, z) as announced.
  Vec2 Centre() const { return _centre; }

 private:
  void Open(Session& session, PacketReadRequest& request);
  void Remove(int openerId);
  void SendAnnouncement(Session& session) const;
  void SendPosition(Session& session) const;

  Rng _random{std::hash<std::string>{}(Random::UniqueId())};
  bool _standing = false;
  Vec3 _crate{0};
  Vec3 _euler{0};
  Vec2 _centre{0};
  double _endsAt = 0;        // Time::Real
  double _nextPosition = 0;  // Time::Real
  double _nextDrop = -1;     // Time::Real; -1 while none is planned
};

}  // namespace Velmora::Server
