// Trades between two players face to face: the controller that mirrors the server's trade.

#include "economy/trades/trades_controller.h"
#include "player/player.h"

namespace Velmora {

void BuildTrades(Player& player) { player.TradesController = Trades::TradesController::ForPlayer(player); }

}  // namespace Velmora
