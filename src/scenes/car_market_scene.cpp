// The car market: the controller that mirrors the server's auction, and the tuning summary that the garage opens.

#include <memory>

#include "economy/car_market/car_market_controller.h"
#include "economy/car_market/tuning/tuning_view.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {

void BuildCarMarket(Player& player) {
  player.CarMarketController = std::make_shared<CarMarket::CarMarketController>(&player);
  // The tuning summary lies over the whole phone, as the garage's other windows do.
  auto& tuning = UI::Market::CarMarket::Tuning::BuildTuningView(ui::Node(player.playerUI->phone->mobileCanvas));
  player.playerUI->AddScreen(tuning);
  player.Register(tuning);
}

}  // namespace Velmora
