// Trades between two players face to face: the controller that mirrors the server's trade, and its screens, which the
// player card launches.

#include "economy/pier/ui_pier.h"
#include "economy/trades/trades_controller.h"
#include "economy/trades/ui/add_views.h"
#include "economy/trades/ui/trades_view.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "social/card/player_card.h"
#include "tuning/garage/garage_page.h"
#include "tuning/garage/garage_view.h"
#include "uikit/icons/item_icon.h"

namespace Velmora {

void BuildTrades(Player& player) { player.TradesController = Trades::TradesController::ForPlayer(player); }

// After the player card, the garage and the pier, which the screens read.
void BuildTradeScreens(Player& player) {
  using namespace Trades::Ui;
  PlayerUI& playerUI = *player.playerUI;
  TradesView& view = TradesView::Build(player);
  view.partner = [card = player.Find<PlayerCard>()] {
    if (!card) return TradePartner{};
    return TradePartner{.playerId = card->CurrentPlayerId,
                        .nickname = card->PlayerName,
                        .clanTag = card->ClanMiniName,
                        .moneyLimit = card->currentMoneyLimit,
                        .diamondsLimit = card->currentDiamondsLimit};
  };
  auto& boats = dynamic_cast<AddBoatView&>(*view._selectionView->_addViews[3]);
  boats._pier = player.Find<UI_Pier>();
  // The car on offer stands on the garage's stage, with its figures beside it.
  auto& cars = dynamic_cast<AddCarView&>(*view._selectionView->_addViews[2]);
  if (const Ref<GaragePage> garage = playerUI.garagePage) {
    GarageView& stage = GarageView::Build(cars._middle, *garage);
    cars._itemIcon->GetObject().SetActive(false);
    const Ref<GarageView> shown = stage;
    cars._preview = {
        .show =
            [shown] {
              if (shown) shown->Show();
            },
        .hide =
            [shown] {
              if (shown) shown->Hide();
            },
        .spawn =
            [shown](int carId, const TuningData& tuning) {
              if (shown) shown->SpawnCar(carId, tuning);
            },
        .isSpawning = [shown] { return shown && shown->CreatingCar(); },
    };
  }
  playerUI.AddScreen(view);
  player.Register(view);
}

}  // namespace Velmora
