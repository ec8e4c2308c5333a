/*
 * Measures on the client the daily tasks that it can observe and reports them through a callback.
 * The factory picks a class by task type; Initialize then subscribes that class to player updates,
 * refuels, interior changes or showings of the bank hub, and each event leads to AddProgress or
 * Visit, which count and report. Progress, Target and the context must be filled in before
 * Initialize, which reads them and subscribes nothing for a task already completed. Clear drops
 * the callback and the subscriptions together, so a cleared task stays silent.
 */
#include "jobs/daily_tasks/daily_task.h"

#include <array>

#include "economy/bank/ui/bank_views.h"
#include "places/interiors/interior.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/car_spec.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora::DailyTasks {
namespace {

constexpr float kMetresPerKm = 1000;
constexpr float kUnsetPosition = 1e-10f;  // a squared length below this is the zero vector

// Indexed by TaskName, so the order must be that of the enum. A name left out would still compile
// and leave an empty text at the end.
constexpr std::array<std::string_view, kTaskNameCount> kTaskNames = {
    "Woodcutter",     "Miner",       "Fuel",         "Carrier",   "Loader",    "Sailor",         "Recycler",
    "MarathonRunner", "Carried",     "Worker",       "Gambling",  "Careerist", "TreasureHunter", "Racer",
    "Benefactor",     "Speculator",  "NeedForSpeed", "Spender",   "Walk",      "Teamwork",       "Talker",
    "Masquerade",     "TimeIsMoney", "Trucker",      "Evacuation"};

// By task type, 0 to 42.
constexpr std::array<TaskName, kTaskTypeCount> kNameOfType = {
    TaskName::Woodcutter, TaskName::Woodcutter,     TaskName::Woodcutter,     TaskName::Miner,
    TaskName::Miner,      TaskName::Miner,          TaskName::Fuel,           TaskName::Fuel,
    TaskName::Fuel,       TaskName::Carrier,        TaskName::Carrier,        TaskName::Carrier,
    TaskName::Loader,     TaskName::Sailor,         TaskName::Sailor,         TaskName::Sailor,
    TaskName::Recycler,   TaskName::Recycler,       TaskName::MarathonRunner, TaskName::Carried,
    TaskName::Sailor,     TaskName::Worker,         TaskName::Gambling,       TaskName::Careerist,
    TaskName::Careerist,  TaskName::TreasureHunter, TaskName::Racer,          TaskName::Benefactor,
    TaskName::Carried,    TaskName::Speculator,     TaskName::NeedForSpeed,   TaskName::Speculator,
    TaskName::Spender,    TaskName::Walk,           TaskName::Walk,           TaskName::Teamwork,
    TaskName::Teamwork,   TaskName::Talker,         TaskName::Masquerade,     TaskName::TimeIsMoney,
    TaskName::Trucker,    TaskName::Trucker,        TaskName::Evacuation};

// The conditions below use car_Korvel as soon as this holds, so the null test belongs here.
bool IsDriving(const Player& player) { return player.InCar() && player.car_Korvel; }

}  // namespace

std::string_view TaskNameText(TaskName name) {
  const auto index = static_cast<size_t>(name);
  // A negative value turns into a huge size_t, so this one comparison catches both ends, and
  // either reads as "Worker".
  return index < kTaskNames.size() ? kTaskNames[index] : kTaskNames[static_cast<size_t>(TaskName::Worker)];
}

TaskName GetTaskName(TaskType type) {
  const auto index = static_cast<int32_t>(type);
  return index >= 0 && index < kTaskTypeCount ? kNameOfType[static_cast<size_t>(index)] : TaskName::Worker;
}

// These are the types for which GetNewTask makes a MovingTask; keep the two in step.
bool IsDistanceTask(TaskType type) {
  return type == TaskType::MARATHON || type == TaskType::DRIVER || type == TaskType::SEAMAN ||
         type == TaskType::TRUCK_DRIVER;
}

std::unique_ptr<Task> GetNewTask(TaskType type) {
  switch (type) {
    case TaskType::MARATHON: return std::make_unique<MarathonTask>();
    case TaskType::DRIVER: return std::make_unique<DriverTask>();
    case TaskType::SEAMAN: return std::make_unique<SeamanTask>();
    case TaskType::REFUEL: return std::make_unique<RefuelTask>();
    case TaskType::NEED_FOR_SPEED: return std::make_unique<NeedForSpeedTask>();
    case TaskType::VISIT_MALL: return std::make_unique<VisitMallTask>();
    case TaskType::VISIT_BANK: return std::make_unique<VisitBankTask>();
    case TaskType::TRUCK_DRIVER: return std::make_unique<TruckDriverTask>();
    // The plain Task subscribes to nothing in Initialize, so the client measures nothing for these
    // types.
    default: return std::make_unique<Task>();
  }
}

void Task::SetType(TaskType type) {
  _taskType = type;
  _taskName = GetTaskName(type);
}

void Task::AddProgress() {
  if (SendProgress) SendProgress(*this);
  // Looks at Progress, not at Difference. A distance task leaves Progress to the server, so it
  // goes on listening after the report that covers the rest of the way.
  if (IsCompleted()) Clear();
}

void Task::Clear() {
  SendProgress = nullptr;
  StopListening();
}

// Serves each kind alike by leaving every event that some kind subscribes to. A new kind with
// another event must add it here, or Clear would leave it listening.
void Task::StopListening() {
  if (context.player) {
    context.player->OnUpdate.Unsubscribe(this);
    context.player->OnRefuel.Unsubscribe(this);
  }
  if (context.interiors) context.interiors->OnInteriorChanged.Unsubscribe(this);
  if (context.player) {
    if (const Ref<Bank::Ui::BankServicesView> bank = context.player->Find<Bank::Ui::BankServicesView>()) {
      bank->OnShowed.Unsubscribe(this);
    }
  }
}

void MovingTask::Initialize() {
  if (IsCompleted() || !context.player) return;
  context.player->OnUpdate.Subscribe(this, [this] { AddProgress(); });
}

void MovingTask::Clear() {
  Task::Clear();
  Difference = 0;
}

std::optional<Vec3> MovingTask::CurrentPosition() const {
  const Player& player = *context.player;
  const Ref<Object> transform = player.GetTransformPlayer();
  if (!transform) return std::nullopt;
  // In world space, so that the floating origin's moves are not counted as way made.
  return player.ToWorld(transform->Position());
}

void MovingTask::AddProgress() {
  // Progress may have reached the target through the server since the last update.
  if (IsCompleted()) return Clear();
  const std::optional<Vec3> position = CurrentPosition();
  if (!position) return;
  const Player& player = *context.player;
  if (player.IsTeleporting || !Condition()) {
    // Way made by a teleport, or while the task does not count, is not credited: the next counted metre starts here.
    _lastPosition = *position;
    return;
  }
  // The first position is only noted; otherwise the whole distance from the world's origin would
  // count as way made.
  if (SquareLength(_lastPosition) < kUnsetPosition) {
    _lastPosition = *position;
    return;
  }
  Difference += Distance(_lastPosition, *position) / kMetresPerKm;
  _lastPosition = *position;
  // Reports in steps, or sooner when the rest is shorter: with a step of 0.1 km, Progress 4.97 and
  // Target 5, the report goes out after about 30 m, not 100.
  if (Difference >= DistanceToSend() || Progress + Difference >= Target) {
    Task::AddProgress();
    // Only after the report, which carries Difference; the next step then starts from nothing.
    Difference = 0;
  }
}

bool MarathonTask::Condition() const { return !context.player->InCar(); }

bool DriverTask::Condition() const {
  const Player& player = *context.player;
  return IsDriving(player) && !player.car_Korvel->isBoat;
}

bool SeamanTask::Condition() const {
  const Player& player = *context.player;
  return IsDriving(player) && player.car_Korvel->isBoat;
}

bool TruckDriverTask::Condition() const {
  const Player& player = *context.player;
  return IsDriving(player) && !player.car_Korvel->isBoat && player.carPlayer &&
         static_cast<int32_t>(player.carPlayer->type_car) > static_cast<int32_t>(CarType::Boat);
}

void NeedForSpeedTask::Initialize() {
  if (IsCompleted() || !context.player) return;
  context.player->OnUpdate.Subscribe(this, [this] { AddProgress(); });
}

void NeedForSpeedTask::AddProgress() {
  if (IsCompleted()) return Clear();
  const Player& player = *context.player;
  if (!IsDriving(player)) return;
  // The current speed, not a sum. With a target of 200, 180 reports nothing, while 203 is reported
  // once and ends the task.
  Difference = player.car_Korvel->speed;
  if (Difference >= Target) {
    if (SendProgress) SendProgress(*this);
    // Cleared directly, because Task::AddProgress would stop only once Progress had reached the
    // target.
    Clear();
  }
}

void RefuelTask::Initialize() {
  if (IsCompleted() || !context.player) return;
  context.player->OnRefuel.Subscribe(this, [this] { AddProgress(); });
}

void RefuelTask::AddProgress() {
  Progress += 1;
  // Ends only the refuel subscription and keeps the callback, which the last report below still
  // needs. With Target 3, the third refuel unsubscribes and is then reported.
  if (IsCompleted() && context.player) context.player->OnRefuel.Unsubscribe(this);
  if (SendProgress) SendProgress(*this);
}

// Starts from the server's count, so that a report carries the total: with Progress 2, the first
// visit reports 3. Derived kinds must call this before they subscribe.
void VisitTask::Initialize() { Difference = Progress; }

void VisitTask::Visit() {
  // Without a callback the visit is not counted either, which also covers a task already cleared.
  if (!SendProgress) return;
  Difference += 1;
  SendProgress(*this);
  // Tests Difference, since Visit leaves Progress as it was.
  if (Difference >= Target) Clear();
}

void VisitMallTask::Initialize() {
  VisitTask::Initialize();
  if (IsCompleted() || !context.interiors) return;
  context.interiors->OnInteriorChanged.Subscribe(this, [this] { AddProgress(); });
}

void VisitMallTask::AddProgress() {
  const InteriorChanger& interiors = *context.interiors;
  const Ref<Interior> interior = interiors.GetInterior();
  // The event tells only that the interior changed, so the player must be found inside one, and
  // that one must be the mall.
  if (interiors.IsInInterior() && interior && interior->Id() == kMallInterior) Visit();
}

void VisitBankTask::Initialize() {
  VisitTask::Initialize();
  if (IsCompleted() || !context.player) return;
  // The view is looked up once, here, so it must already exist for its showings to be counted.
  // Each showing then counts as a visit, with no further condition.
  if (const Ref<Bank::Ui::BankServicesView> bank = context.player->Find<Bank::Ui::BankServicesView>()) {
    bank->OnShowed.Subscribe(this, [this] { AddProgress(); });
  }
}

}  // namespace Velmora::DailyTasks
