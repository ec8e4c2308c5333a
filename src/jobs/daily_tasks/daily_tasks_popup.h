#pragma once

#include <vector>

#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {
class Player;
}  // namespace Velmora

namespace Velmora::DailyTasks {

class DailyTasksController;
class Task;

// A cell of the streak: a circle for a day still to come, a tick for one done.
struct Day {
  Ref<ui::Image> circle;
  Ref<ui::Image> tick;
  Ref<ui::Label> number;  // inside the circle

  void Reset();
  void Complete();
};

// A row of the list.
struct TaskUi {
  Ref<ui::Element> root;
  Ref<ui::Image> circle;
  Ref<ui::Image> tick;
  Ref<ui::Label> name;
  Ref<ui::Label> description;
  Ref<ui::Label> reward;
  Ref<ui::Image> coin;

  void SetInfo(const Task& task);
  // The name with the progress when the target is more than one; distances in metres.
  static std::string NameText(const Task& task);
};

// The day's tasks and the streak, opened from the HUD.
class DailyTasks : public Popup {
 public:
  static constexpr int kDays = 7;
  static constexpr int kRows = 6;

  static DailyTasks& Build(Player& player);

  using Popup::Show;
  void Show() override;
  void Hide() override;
  void Initialize() override;
  void UpdateInfo();

  Ref<ui::Label> _streakReward;
  std::vector<Day> _days;
  std::vector<TaskUi> _tasks;
  Ref<ui::Element> _empty;  // while the server has sent no tasks
  Ref<ui::Button> _closeButton;
  Ref<ui::Button> _openButton;

 private:
  DailyTasksController& Controller() const;

  Ref<Player> _player;
};

}  // namespace Velmora::DailyTasks
