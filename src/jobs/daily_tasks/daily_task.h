#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "protocol/wire/feature_codes.h"

namespace Velmora {
class InteriorChanger;
class Player;
}  // namespace Velmora

namespace Velmora::DailyTasks {

// The name under which the popup shows a task, and the suffix of its term "DailyTasks/Name/...". Several types share
// one name.
enum class TaskName : int32_t {
  Woodcutter,
  Miner,
  Fuel,
  Carrier,
  Loader,
  Sailor,
  Recycler,
  MarathonRunner,
  Carried,
  Worker,
  Gambling,
  Careerist,
  TreasureHunter,
  Racer,
  Benefactor,
  Speculator,
  NeedForSpeed,
  Spender,
  Walk,
  Teamwork,
  Talker,
  Masquerade,
  TimeIsMoney,
  Trucker,
  Evacuation,
};
inline constexpr int kTaskNameCount = 25;

// "Woodcutter", "Miner", ...: the member's own name.
std::string_view TaskNameText(TaskName name);

// What the player must do today, as the server counts it. A kind that the client measures listens from Initialize
// until its target is reached or it is cleared, and reports what it measured through SendProgress; its Progress comes
// only from the server's next list.
class Task : public Tracked {
 public:
  struct Context {
    Ref<Player> player;
    Ref<InteriorChanger> interiors;
  };

  Task() = default;
  Task(const Task&) = delete;
  ~Task() override = default;

  // Both kinds are kept up to date with the type.
  void SetType(TaskType type);

  TaskType _taskType = TaskType::WORK_WOOD_HARVEST;
  TaskName _taskName = TaskName::Woodcutter;
  float Progress = 0;
  float Target = 0;
  int Reward = 0;
  float Difference = 0;  // what the next report carries: km, km/h or a count, by kind
  // Reports the task; empty once it has stopped reporting.
  std::function<void(Task&)> SendProgress;
  Context context;

  bool IsCompleted() const { return Progress >= Target; }

  virtual void Initialize() {}
  // Reports and, once the target is reached, stops.
  virtual void AddProgress();
  // Stops listening and reporting.
  virtual void Clear();

 protected:
  // Ends the kind's own subscription.
  void StopListening();
};

// The four distance kinds: they add up the way that the player makes while their condition holds.
class MovingTask : public Task {
 public:
  void Initialize() override;
  void AddProgress() override;
  void Clear() override;

  virtual float DistanceToSend() const { return 0.1f; }  // km
  // Whether the way that the player makes now counts.
  virtual bool Condition() const = 0;

  Vec3 _lastPosition{0};  // world space; the zero vector until first set

 private:
  // Where the player is, in world space; nothing before the player has loaded.
  std::optional<Vec3> CurrentPosition() const;
};

class MarathonTask : public MovingTask {
 public:
  float DistanceToSend() const override { return 0.05f; }
  bool Condition() const override;  // on foot
};

class DriverTask : public MovingTask {
 public:
  bool Condition() const override;  // driving a car, not a boat
};

class SeamanTask : public MovingTask {
 public:
  bool Condition() const override;  // driving a boat
};

class TruckDriverTask : public MovingTask {
 public:
  bool Condition() const override;  // driving a work vehicle
};

// The vehicle's speed, once it reaches the target.
class NeedForSpeedTask : public Task {
 public:
  void Initialize() override;
  void AddProgress() override;
};

// Counts refuels itself; its report carries 0.
class RefuelTask : public Task {
 public:
  void Initialize() override;
  void AddProgress() override;
};

// A running count of visits, reported whole each time.
class VisitTask : public Task {
 public:
  void Initialize() override;
  void AddProgress() override { Visit(); }
  // One more visit: counted, reported, and once the target is reached the task stops.
  void Visit();
};

// Counts the entries into the mall, interior 1.
class VisitMallTask : public VisitTask {
 public:
  static constexpr int kMallInterior = 1;

  void Initialize() override;
  void AddProgress() override;
};

// Counts the showings of the bank hub (BankServicesView::OnShowed).
class VisitBankTask : public VisitTask {
 public:
  void Initialize() override;
};

// The kind for a type: one of the client-measured ones, else a plain Task.
std::unique_ptr<Task> GetNewTask(TaskType type);
// A type above the last maps to Worker, and so does one below 0.
TaskName GetTaskName(TaskType type);
// Distances show in metres.
bool IsDistanceTask(TaskType type);

}  // namespace Velmora::DailyTasks
