// The VIP level and the server's benefit table, which the bank, the job screens and the chat read, and the VIP
// screens.

#include <memory>

#include "economy/vip/ui/vip_screens.h"
#include "economy/vip/ui/vip_view.h"
#include "economy/vip/vip_controller.h"
#include "player/player.h"
#include "social/chat/chat.h"

namespace Velmora {

void BuildVip(Player& player) {
  player.VipController = std::make_shared<Vip::VipController>(&player);
  // The chat offers its VIP channel to any paid level, and to moderators.
  Vip::VipController& vip = *player.VipController;
  vip.StatusChanged.Subscribe(&player, [&vip] {
    if (const Ref<Chat> chat = Chat::Instance()) chat->SetVipChatActive(vip.VipChatActive());
  });
  // The bank, built later, hands the comparison its deposit terms.
  player.Register(Vip::Ui::BuildVipScreens(player));
}

}  // namespace Velmora
