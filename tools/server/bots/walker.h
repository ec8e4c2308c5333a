#pragma once

#include <span>

#include "plan/places.h"
#include "server/bots/bot.h"

namespace Velmora::Server {

// A real player's car, which walkers go round.
struct CarFootprint {
  Vec3 position;  // world space, the middle of the car
  Vec3 forward;   // unit length, level
};

// A bot that strolls round a block, and now and then stops to look at its phone.
class Walker final : public Bot {
 public:
  // `cars` is kept current by the caller.
  Walker(GameServer& server, int number, std::span<const Plan::Block> blocks, const std::vector<CarFootprint>& cars);

  bool PlaceIn(const Ring& ring) override;
  void Step(float deltaTime) override;

 private:
  Vec3 NextWaypoint() override;
  // Steps out of any car that it has walked into, so that it slides along the car's side.
  void KeepClearOfCars();

  std::span<const Plan::Block> _blocks;
  const std::vector<CarFootprint>& _cars;
  std::array<Vec3, 4> _corners;  // in walking order
  size_t _corner = 0;            // the one being walked to
  float _speed;                  // m/s
  float _pause = 0;              // seconds left
};

}  // namespace Velmora::Server
