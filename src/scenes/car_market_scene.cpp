// The car market: the controller that mirrors the server's auction for the market's screens.

#include <memory>

#include "economy/car_market/car_market_controller.h"
#include "player/player.h"

namespace Velmora {

void BuildCarMarket(Player& player) {
  player.CarMarketController = std::make_shared<CarMarket::CarMarketController>(&player);
}

}  // namespace Velmora
