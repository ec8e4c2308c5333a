#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "jobs/daily_tasks/daily_task.h"

namespace Velmora {
class PacketReadRequest;
}  // namespace Velmora

namespace Velmora::DailyTasks {

// The player's copy of the day's tasks and streak, which the server sends as a whole list after every change, and the
// reports of what the client measures. Player holds it; the game scene's player initialises it once loaded.
class DailyTasksController {
 public:
  explicit DailyTasksController(Task::Context context) : _context(std::move(context)) {}
  DailyTasksController(const DailyTasksController&) = delete;

  // Asks for the list.
  void Initialize() { GetInfo(); }
  void GetInfo();
  // Asks the server for a new list.
  void RefreshTasks();

  // The list: record i updates task i, or makes it when the list is shorter, and the tasks beyond the last record
  // are dropped. Ignored before the player has loaded.
  void SetInfo(PacketReadRequest& packet);
  // The server has counted a task done.
  void CompleteTask() { OnTaskCompleted(); }
  void SendTaskProgress(Task& task);

  int Streack = 0;
  int StreackReward = 0;
  int64_t RefreshTime = 0;
  std::vector<std::unique_ptr<Task>> Tasks;  // in the server's order

  Event<> OnTasksUpdated;
  Event<> OnTaskCompleted;

 private:
  void CreateTask(PacketReadRequest& packet);
  void UpdateTask(size_t index, PacketReadRequest& packet);
  // The kind for the type, made ready to report and started.
  std::unique_ptr<Task> MakeTask(TaskType type);
  void Start(Task& task);

  Task::Context _context;
};

}  // namespace Velmora::DailyTasks
