#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "social/notifications/notification.h"

namespace Velmora {
class Player;
}  // namespace Velmora

namespace Velmora::Notifications {

// The toasts over the game screen that confirm what happens without a window: a door of the player's flat opened for
// an accepted call, a flat key given or taken away, a daily task done. Each kind has its own widget, so that toasts of
// different kinds run side by side.
class NotificationController : public Component {
 public:
  static NotificationController& Build(Player& player);

  // Once, as the game screen starts: it wakes with the screen and follows the flats and the daily tasks from then on.
  void Initialize();
  // On the first widget of that kind; nothing when there is none.
  void Show(NotificationType type, const std::string& value, bool isAdded);
  // No toast of a bare number has a sender.
  void Show(NotificationType, int) {}

  std::vector<Ref<Notification>> _notifications;

 private:
  void OnWake() override { Initialize(); }

  Ref<Player> _player;
};

}  // namespace Velmora::Notifications
