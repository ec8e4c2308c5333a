#include "social/notifications/notification_controller.h"

#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "jobs/daily_tasks/daily_tasks_controller.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

// Canvas units above the bottom edge's middle: low over the character or the car, clear of the job's widget and the
// route at the top, and of the controls in the corners.
constexpr Vec2 kRestingPlace{0, 170};

// The daily task's toast: a gold tick, the sign and the words, on a HUD pill.
Notification& BuildDailyTaskToast(ui::Node parent) {
  const auto pill =
      ui::HudPill(parent, "DailyTaskToast").AsRow().Gap(8).Padding(14, 8).At(ui::Anchor::kBottom, kRestingPlace);
  pill.IgnorePointer();
  auto& toast = pill->GetObject().Add<Notification>();
  toast._notificationType = NotificationType::DailyTaskCompleted;
  toast._addColor = ui::Theme::kGold;
  toast._removeColor = ui::Theme::kHudNegative;
  toast._changeIconColor = false;
  toast._icon = ui::Icon(pill, "task_alt", 32).Tint(ui::Theme::kGold);
  toast._symbolText = ui::Heading(pill, "Symbol").Bold();
  toast._valueText = ui::Heading(pill, "Value").Bold();
  toast._canvasGroup = pill;
  pill.Hidden();
  return toast;
}

}  // namespace

NotificationController& NotificationController::Build(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  auto& controller = playerUI.hud.root->GetObject().Add<NotificationController>();
  controller._player = player;
  controller._notifications.emplace_back(BuildDailyTaskToast(ui::Node(playerUI.hud.root)));
  return controller;
}

void NotificationController::Initialize() {
  // The housing's toasts (a door opened for an accepted call, a flat key given or taken) come with the housing.
  if (DailyTasks::DailyTasksController* tasks = _player->DailyTasksController.get()) {
    tasks->OnTaskCompleted.Subscribe(
        this, [this] { Show(NotificationType::DailyTaskCompleted, Translate("DailyTasks/TaskCompleted"), true); });
  }
}

void NotificationController::Show(NotificationType type, const std::string& value, bool isAdded) {
  for (const Ref<Notification>& notification : _notifications) {
    if (notification && notification->GetNotificationType() == type) return notification->Show(value, isAdded);
  }
}

}  // namespace Velmora
