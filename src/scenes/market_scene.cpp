// The phone's market tab, whose two pages the warehouse's resource market and the car market fill.

#include "economy/market/market_tab.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {

void BuildMarket(Player& player) { player.Register(MarketTab::Build(*player.playerUI)); }

}  // namespace Velmora
