// The server's daily task list and its news of a task done.

#include "jobs/daily_tasks/daily_tasks_controller.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

void GetDailyTaskEvent(Network& network, PacketReadRequest& packet) {
  DailyTasks::DailyTasksController* controller = network.player->DailyTasksController.get();
  if (!controller) return;
  switch (static_cast<DailyTaskEvent>(packet.getByte())) {
    case DailyTaskEvent::Info: controller->SetInfo(packet); break;
    case DailyTaskEvent::Completed: controller->CompleteTask(); break;
    default: break;  // a sub-event of a newer server
  }
}

}  // namespace

std::vector<Handler> DailyTaskHandlers() { return {VELMORA_HANDLER(GetDailyTaskEvent, Silent)}; }

}  // namespace Velmora
