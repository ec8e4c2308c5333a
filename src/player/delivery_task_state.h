#pragma once

#include "engine/scene/component.h"
#include "player/player.h"

namespace Velmora {

// Whether a tow errand runs. The errands' controller (jobs/delivery_tasks/) is one and registers itself as this, so
// that what lies below the jobs (the car's spawn, the tuning garage, the dashboard's buttons, the road prompt) can
// treat the tow truck as a work vehicle.
class DeliveryTaskState : public Component {
 public:
  bool Launched() const { return _launched; }

 protected:
  bool _launched = false;
};

inline bool IsDeliveryTaskLaunched(const Player& player) {
  const Ref<DeliveryTaskState> state = player.Find<DeliveryTaskState>();
  return state && state->Launched();
}

}  // namespace Velmora
