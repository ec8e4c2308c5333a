#pragma once

#include <span>

#include "plan/places.h"
#include "server/bots/bot.h"

namespace Velmora::Server {

// A bot that strolls round a block, and now and then stops to look at its phone.
class Walker final : public Bot {
 public:
  Walker(GameServer& server, int number, std::span<const Plan::Block> blocks);

  bool PlaceIn(const Ring& ring) override;
  void Step(float deltaTime) override;

 private:
  Vec3 NextWaypoint() override;

  std::span<const Plan::Block> _blocks;
  std::array<Vec3, 4> _corners;  // in walking order
  size_t _corner = 0;            // the one being walked to
  float _speed;                  // m/s
  float _pause = 0;              // seconds left
};

}  // namespace Velmora::Server
