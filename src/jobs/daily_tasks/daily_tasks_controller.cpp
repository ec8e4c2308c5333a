/*
 * Keeps the client's list of daily tasks in step with the server's, and sends the server requests
 * and measured progress. SetInfo reads a whole list and hands each record to CreateTask or
 * UpdateTask, which read the same four fields in the same order. A new or replaced task goes
 * through MakeTask and then Start, whose callback leads its reports back to SendTaskProgress.
 */
#include "jobs/daily_tasks/daily_tasks_controller.h"

#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"

namespace Velmora::DailyTasks {
namespace {

// Type, progress, target and reward.
constexpr int kRecordSize = 16;

void Send(const Task::Context& context, const PacketWriteRequest& packet) {
  // Without a player or a connection the request is dropped, not queued.
  if (context.player && context.player->network) context.player->network->Send(ServerAction::DailyTask, packet);
}

}  // namespace

void DailyTasksController::GetInfo() {
  Send(_context, PacketWriteRequest().addByte(static_cast<uint8_t>(DailyTaskRequest::Info)));
}

void DailyTasksController::RefreshTasks() {
  Send(_context, PacketWriteRequest().addByte(static_cast<uint8_t>(DailyTaskRequest::Refresh)));
}

void DailyTasksController::SendTaskProgress(Task& task) {
  // What goes out is the task's Difference, not its total Progress.
  Send(_context, PacketWriteRequest()
                     .addByte(static_cast<uint8_t>(DailyTaskRequest::Progress))
                     .addInt(static_cast<int32_t>(task._taskType))
                     .addFloat(task.Difference));
}

void DailyTasksController::SetInfo(PacketReadRequest& packet) {
  if (!_context.player || !_context.player->isLoadPlayerProcess) return;
  Streack = packet.getInt();
  StreackReward = packet.getInt();
  RefreshTime = packet.getLong();
  const int count = packet.getCount(kRecordSize);
  for (int index = 0; index < count; ++index) {
    if (std::ssize(Tasks) < count && index >= std::ssize(Tasks)) {
      // The index equals the list's size here, so adding at the back keeps the server's order.
      // With 2 tasks and 4 records, records 0 and 1 update and records 2 and 3 create.
      CreateTask(packet);
    } else {
      UpdateTask(static_cast<size_t>(index), packet);
    }
  }
  // A task that today's list no longer has must not go on reporting.
  while (std::ssize(Tasks) > count) {
    Tasks.back()->Clear();
    Tasks.pop_back();
  }
  // Raised once, after the last record, so listeners see the finished list.
  OnTasksUpdated();
}

std::unique_ptr<Task> DailyTasksController::MakeTask(TaskType type) {
  std::unique_ptr<Task> task = GetNewTask(type);
  task->context = _context;
  task->SetType(type);
  return task;
}

void DailyTasksController::Start(Task& task) {
  task.SendProgress = [this](Task& reported) { SendTaskProgress(reported); };
  task.Initialize();
}

void DailyTasksController::CreateTask(PacketReadRequest& packet) {
  const auto type = static_cast<TaskType>(packet.getInt());
  std::unique_ptr<Task> task = MakeTask(type);
  task->Progress = packet.getFloat();
  task->Target = packet.getFloat();
  task->Reward = packet.getInt();
  Start(*task);
  Tasks.push_back(std::move(task));
}

void DailyTasksController::UpdateTask(size_t index, PacketReadRequest& packet) {
  const auto type = static_cast<TaskType>(packet.getInt());
  const float progress = packet.getFloat();
  const float target = packet.getFloat();
  const int reward = packet.getInt();
  std::unique_ptr<Task>& task = Tasks.at(index);
  // A new day's task, or another kind: its measurement starts afresh.
  const bool replaced = task->_taskType != type || progress < task->Progress;
  // A task stored at progress 5 is replaced when 2 arrives; with 5 or 7 it keeps its object and
  // its measurement.
  if (replaced) {
    task->Clear();
    task = MakeTask(type);
  }
  task->SetType(type);
  task->Progress = progress;
  task->Target = target;
  task->Reward = reward;
  // Started last, as in CreateTask, so that Initialize finds progress, target and reward already
  // set.
  if (replaced) Start(*task);
}

}  // namespace Velmora::DailyTasks
