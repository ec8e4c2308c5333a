// The daily tasks: the player's copy of the list, which measures what the client counts, and its popup.

#include <memory>

#include "jobs/daily_tasks/daily_tasks_controller.h"
#include "jobs/daily_tasks/daily_tasks_popup.h"
#include "player/player.h"

namespace Velmora {

void BuildDailyTasks(Player& player) {
  player.DailyTasksController = std::make_shared<DailyTasks::DailyTasksController>(
      DailyTasks::Task::Context{.player = player, .interiors = player._interiorChanger});
  DailyTasks::DailyTasks::Build(player);
}

}  // namespace Velmora
