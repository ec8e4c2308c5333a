#pragma once

#include "engine/scene/component.h"
#include "player/player.h"

namespace Velmora {

// Whether a tow errand runs. The errands' controller (jobs/delivery_tasks/) is one: `Player::deliveryTaskController`.
// What lies below the jobs (the car's spawn, the tuning garage) reads it and treats the tow truck as a work vehicle.
class DeliveryTaskState : public Component {
 public:
  bool Launched() const { return _launched; }

 protected:
  bool _launched = false;
};

inline bool IsDeliveryTaskLaunched(const Player& player) {
  return player.deliveryTaskController && player.deliveryTaskController->Launched();
}

}  // namespace Velmora
