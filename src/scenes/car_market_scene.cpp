// The car market: the controller that mirrors the server's auction, its page under the phone's market tab with the
// screens over the phone, the tuning summary that the garage opens too, and the market worker's zone at each of the
// two markets on the shores.

#include <memory>

#include "car_market/car_market_garage.h"
#include "car_market/car_market_view.h"
#include "car_market/creating_lot_view.h"
#include "economy/car_market/car_market_controller.h"
#include "economy/car_market/tuning/tuning_view.h"
#include "economy/market/market_tab.h"
#include "engine/physics/collider.h"
#include "places/interiors/car_market_interaction.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "world/world_sites.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

constexpr const char* kMarkets[] = {"market_west", "market_east"};
// In a market's frame: before the door of its office, which stands at the back of the yard.
constexpr Vec3 kWorkerZone{0, 0, -12};
constexpr float kWorkerRadius = 1.6f;  // metres
constexpr Color kMarketMarker = Color::Hex(0x00897B);

void BuildWorkerZones(Player& player) {
  Object& root = Object::Create("CarMarkets");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  for (const char* id : kMarkets) {
    const WorldSites::Place& place = WorldSites::Get().Find(id);
    const Quat heading = FromEuler(0, place.heading, 0);
    Object& zone = root.CreateChild(std::string("Worker_") + id, place.position + heading * kWorkerZone);
    zone.SetEuler({0, place.heading, 0});
    MakeZone(zone, kWorkerRadius, kMarketMarker);
    zone.Add<CarMarket::CarMarketInteraction>();
  }
}

}  // namespace

// After the garage, whose stage the market's screens show, and the market tab, whose page it fills.
void BuildCarMarket(Player& player) {
  using namespace UI::Market::TradingCar;
  namespace Mobile = UI::Mobile::Market::CarMarket;
  player.CarMarketController = std::make_shared<CarMarket::CarMarketController>(&player);
  PlayerUI& playerUI = *player.playerUI;
  const ui::Node overPhone(playerUI.phone->mobileCanvas);

  // Over the phone, each over those before it: the market garage with its bid entry and bids list, the lot wizard,
  // the history, the confirmation, and the tuning summary that the garage's page opens too.
  Mobile::CarMarketScreens screens = Mobile::BuildCarMarketGarage(player, overPhone);
  auto& wizard = UI::Market::CarMarket::Creation::CreatingLotView::Build(player, overPhone);
  screens = Mobile::BuildHistoryAndConfirmation(player, overPhone, screens);
  auto& tuning = UI::Market::CarMarket::Tuning::BuildTuningView(overPhone);
  playerUI.AddScreen(tuning);
  player.Register(tuning);
  screens.garage->_tuningView = tuning;

  if (const Ref<MarketTab> tab = player.Find<MarketTab>()) {
    CarMarketView& view = CarMarketView::Build(player, *tab->carMarketPage);
    view._garageView = screens.garage->_garageView;
    view._carMarketGarage = screens.garage;
    view._creatingLotView = wizard;
    view._historyLotsView = screens.history;
    view._loadingPanel = screens.loading;
    player.Register(view);
    playerUI.AddScreen(view);
  }
  playerUI.AddScreen(wizard);
  player.Register(*screens.garage);
  screens.garage->Initialize();
  BuildWorkerZones(player);
}

}  // namespace Velmora
