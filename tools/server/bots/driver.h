#pragma once

#include <span>

#include "plan/lane_graph.h"
#include "server/bots/bot.h"

namespace Velmora::Server {

// Someone or something that a driver must not run into.
struct RoadUser {
  Vec3 position;  // world space
  Vec3 forward;
  const Bot* bot = nullptr;  // null for a real player or their car
};

// A bot that drives along the lanes, turns at random and brakes for whatever is ahead.
class Driver final : public Bot {
 public:
  // `traffic` is kept current by the caller.
  Driver(GameServer& server, int number, std::span<const Plan::LaneNode> lanes, const std::vector<RoadUser>& traffic);

  bool PlaceIn(const Ring& ring) override;
  void Step(float deltaTime) override;

 private:
  Vec3 NextWaypoint() override;
  // In m/s.
  float SpeedForRoad() const;
  float SpeedForTraffic() const;

  std::span<const Plan::LaneNode> _lanes;
  const std::vector<RoadUser>& _traffic;
  int _node = 0;       // being driven to
  int _nodeAfter = 0;  // chosen early, so that a turn is seen in time
  float _speed = 0;    // m/s
  float _haste;        // multiplies the speed limits
  float _stuckSeconds = 0;
};

}  // namespace Velmora::Server
