// The toasts over the game screen.

#include "player/player.h"
#include "social/notifications/notification_controller.h"

namespace Velmora {

void BuildNotifications(Player& player) { player.Register(Notifications::NotificationController::Build(player)); }

}  // namespace Velmora
