#include "social/notifications/notification_controller.h"

#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "jobs/daily_tasks/daily_tasks_controller.h"
#include "places/housing/housing.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora::Notifications {
namespace {

// Canvas units above the bottom edge's middle: low over the character or the car, clear of the job's widget and the
// route at the top, and of the controls in the corners. Each kind rests a row above the last, so that toasts raised
// together all read.
constexpr Vec2 kRestingPlace{0, 170};
constexpr Vec2 kKeyRestingPlace{0, 240};
constexpr Vec2 kDoorRestingPlace{0, 310};

struct ToastLook {
  const char* name;
  NotificationType type;
  const char* icon;
  Color addColor;
  bool changeIconColor;  // a removal shows in the icon too
  Vec2 restingPlace;
};

// A toast: the icon, the sign and the words, on a HUD pill.
Notification& BuildToast(ui::Node parent, const ToastLook& look) {
  const auto pill =
      ui::HudPill(parent, look.name).AsRow().Gap(8).Padding(14, 8).At(ui::Anchor::kBottom, look.restingPlace);
  pill.IgnorePointer();
  auto& toast = pill->GetObject().Add<Notification>();
  toast._notificationType = look.type;
  toast._addColor = look.addColor;
  toast._removeColor = ui::Theme::kHudNegative;
  toast._changeIconColor = look.changeIconColor;
  toast._icon = ui::Icon(pill, look.icon, 32).Tint(look.addColor);
  toast._symbolText = ui::Heading(pill, "Symbol").Bold();
  toast._valueText = ui::Heading(pill, "Value").Bold();
  toast._canvasGroup = pill;
  pill.Hidden();
  return toast;
}

const ToastLook kToasts[] = {
    {"DailyTaskToast", NotificationType::DailyTaskCompleted, "task_alt", ui::Theme::kGold, false, kRestingPlace},
    {"FlatKeyToast", NotificationType::FlatKey, "key", ui::Theme::kGold, true, kKeyRestingPlace},
    {"DoorOpenedToast", NotificationType::DoorOpened, "door_front", ui::Theme::kGold, false, kDoorRestingPlace},
};

}  // namespace

NotificationController& NotificationController::Build(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  auto& controller = playerUI.hud.root->GetObject().Add<NotificationController>();
  controller._player = player;
  for (const ToastLook& look : kToasts) {
    controller._notifications.emplace_back(BuildToast(ui::Node(playerUI.hud.root), look));
  }
  return controller;
}

void NotificationController::Initialize() {
  if (const Ref<Homes::Housing> housing = _player->Find<Homes::Housing>()) {
    housing->OnAcceptedCallAdded.Subscribe(
        this, [this] { Show(NotificationType::DoorOpened, Translate("Housing/DoorOpened"), true); });
    housing->OnKeyGiven.Subscribe(
        this, [this](Homes::Flat*) { Show(NotificationType::FlatKey, Translate("Housing/GivenKey"), true); });
    housing->OnKeyRemoved.Subscribe(
        this, [this](Homes::Flat*) { Show(NotificationType::FlatKey, Translate("Housing/RemovedKey"), false); });
  }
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

}  // namespace Velmora::Notifications
