// The warehouse's resource market on the phone's market tab, and the diamond auction's window, which their sites'
// action buttons open.

#include "economy/market/diamond_auction.h"
#include "economy/market/market_tab.h"
#include "economy/market/warehouse_market.h"
#include "jobs/player_works.h"
#include "jobs/work.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

constexpr int kMarketProfession = 5;
constexpr int kDiamondAuctionProfession = 11;

}  // namespace

// After the market tab, whose page it fills, and the jobs.
void BuildResourceMarket(Player& player) {
  WarehouseMarket& market = WarehouseMarket::Build(player, *player.Find<MarketTab>());
  player.Register(market);
  DiamondAuction& auction = DiamondAuction::Build(player);
  player.playerUI->AddScreen(auction);
  player.Register(auction);

  PlayerWorks& works = *player.Find<PlayerWorks>();
  works.SetOpener(kMarketProfession, [market = Ref<WarehouseMarket>(market)](Work& site) {
    if (!market) return;
    market->workNumber = site.idNumber;
    market->OpenWarehouse(true);
  });
  works.SetOpener(kDiamondAuctionProfession, [auction = Ref<DiamondAuction>(auction)](Work&) {
    if (auction) auction->OpenDiamondAuction();
  });
}

}  // namespace Velmora
