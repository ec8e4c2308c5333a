// The phone's opening and closing, which stop and start the car and the character, and the switch of account.

#include "play/game_player_ui.h"

#include "car_market/car_market_view.h"
#include "economy/car_market/car_market_controller.h"
#include "economy/market/market_tab.h"
#include "player/race_state.h"

#include "characters/movement/character_input.h"
#include "engine/render/camera.h"
#include "platform/services/multi.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "protocol/network.h"
#include "vehicles/catalogue/my_cars.h"

namespace Velmora {

void GamePlayerUI::OpenMobile() {
  if (player->activity.Is(Activity::Phone) || !player->isLoaded) return;
  if (races && races->inRace) return;
  const Network& network = *player->network;
  phone->ShowPlayer(network.startName, network.userId, network.ServerName);

  player->EngineCarOnOff(false);
  player->characterInput->SetIsAFK(true);
  openMobileCamera = player->cameraActive_Camera();
  if (openMobileCamera) openMobileCamera->SetEnabled(false);
  player->activity.Open(Activity::Phone);
  phone->mobile_objects_main->SetActive(true);
  phone->mobileCanvas->SetActive(true);
  OnMobileOpened();
}

void GamePlayerUI::CloseMobile() {
  phone->mobileCanvas->SetActive(false);
  if (player->activity.Is(Activity::Phone) && openMobileCamera) openMobileCamera->SetEnabled(true);
  player->activity.Close(Activity::Phone);
  if (player->characterInput) player->characterInput->SetIsAFK(false);
  player->EngineCarOnOff(true);
  // Lots may be created only while the phone stays open after the market worker opened it.
  if (player->CarMarketController) player->CarMarketController->CloseMarket();
  OnMobileClosed();
}

// The worker's mode is set before the phone opens, so that the page, which may wake with it, shows lot creation.
void GamePlayerUI::OpenCarMarket(UI::Market::CarMarket::LotSortingType lotSortingType, bool fromWorker) {
  using UI::Market::TradingCar::CarMarketView;
  const Ref<MarketTab> tab = player->Find<MarketTab>();
  const Ref<CarMarketView> view = player->Find<CarMarketView>();
  if (!tab || !view || !player->CarMarketController) return;
  if (fromWorker) player->CarMarketController->OpenMarket();
  if (!isMobile()) OpenMobile();
  if (!isMobile()) {
    player->CarMarketController->CloseMarket();  // the phone stayed shut: in a race, or still loading
    return;
  }
  tab->SelectCarMarket([view, lotSortingType] {
    if (view) view->SetSortingLots(lotSortingType);
  });
}

void GamePlayerUI::EnterExitGooglePlay() {
  Multi::Instance().auth->SetIsGuest(player->network->isGooglePlayAuthenticate);
  player->network->RestartGame();
}

void GamePlayerUI::SendLocation() {
  if (currentIdLocation < 0) return;
  if (panelLocation2) panelLocation2->SetActive(false);
  player->network->SendLocationNew(currentIdLocation);
}

}  // namespace Velmora
