#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace Velmora {

class Player;
class Work;
class WorkRewardWindow;
struct InstanceObjectWork;
struct WorkTask;

// The player's side of a car delivery between the server's messages: getting into the work car, the arrival at each
// marker (distance and speed, every frame), and what the end of the bar there does.
class CarDelivery : public Component {
 public:
  static constexpr float kStopSpeed = 5;      // km/h under which a vehicle counts as stopped
  static constexpr float kBoatStopSpeed = 1;  // km/h
  static constexpr float kDeliveryBar = 4;    // seconds at a delivery point
  static constexpr float kComebackBar = 2;    // seconds at the return point
  static constexpr float kPortUnloadBar = 10;

  static CarDelivery& Build(Player& player);

  // The arrival checks of a running car delivery.
  void WorkUpdate();
  // What the end of the bar at a delivery or return point does.
  void ProgressBarUpdate();
  // The next point of a forklift's or a loader's line: the marker moves, and one cargo moves with it.
  void ChangePointOnForkliftWork(InstanceObjectWork& instance);
  void ChangePointOnBobcatWork(InstanceObjectWork& instance);
  // Hides the cargo shown on the player's vehicle.
  void DisableCargoOnTransport();
  // The reward window of a finished cycle: what it earned and its bonus.
  void ShowReward(int lastEarning, int bonus);

  Ref<Player> player;
  Ref<WorkRewardWindow> rewardWindow;
  // The pool's templates of the deliveries' slots, handed to the pool once the scene is there.
  std::vector<std::pair<int, Ref<Object>>> poolTemplates;
  // Where the cargo stacks stand while they are out of the pool: they follow the floating origin with their sites.
  Ref<Object> stacks;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override { WorkUpdate(); }
  void _EnterCar();
  // The running car delivery's site and task, or null.
  Work* CurrentDelivery(const WorkTask** task) const;

  Ref<Work> _site;  // of the car delivery running at the last frame
};

}  // namespace Velmora
