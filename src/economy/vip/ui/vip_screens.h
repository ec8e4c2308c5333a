#pragma once

namespace Velmora {
class Player;
}

namespace Velmora::Vip::Ui {

class VipView;

// The VIP screens of the game scene: the status panel and the button of the comparison in the phone's side bar, the
// comparison with its transfer-limit page, and the deposit-rate table.
VipView& BuildVipScreens(Player& player);

}  // namespace Velmora::Vip::Ui
