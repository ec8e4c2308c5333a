/*
 * Shows a card while the player sits in a car with an empty tank, and sells a refill. FollowTank
 * decides each update whether the card is shown and which button can be pressed. The buttons only
 * send a request or start an ad; the tank changes in TopUp, which the handler of the server's
 * reply calls after a payment.
 */
#include "vehicles/hud/no_fuel_window.h"

#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "vehicles/catalogue/car_spec.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

// A tank of 60 gets 30 in a car and 12 in a boat.
constexpr float kCarTopUp = 1.0f / 2, kBoatTopUp = 1.0f / 5;  // of a tank

}  // namespace

NoFuelWindow& NoFuelWindow::Build(Player& player) {
  const auto card = ui::Card(player.playerUI->hud.notices).Named("NoFuel").Width(460).Hidden();
  auto& view = card.Add<NoFuelWindow>();
  view._player = player;

  const auto head = ui::Row(card);
  auto& alert = head.Add<NoFuelAlert>();
  alert.icon = ui::Icon(head, "local_gas_station", 40).Tint(ui::Theme::kWarning);
  const auto words = ui::Column(head).Gap(2).Grow();
  alert.text = ui::Heading(words, "Title");
  ui::Caption(words, Term("NoFuel/Hint"));

  const auto buttons = ui::Row(card);
  const auto pay = ui::PrimaryButton(buttons, "Pay", Term("NoFuel/Pay")).Grow();
  ui::Price(pay, "Price", Currency::Money)->SetText(std::to_string(kTopUpFee));
  view._pay = pay;
  view._watch = ui::SecondaryButton(buttons, "WatchAd", Term("NoFuel/WatchAd"), "smart_display").Grow();

  view._pay->OnClick.Subscribe(&view, &NoFuelWindow::ClickNoFuelWindow_Moneys);
  view._watch->OnClick.Subscribe(&view, &NoFuelWindow::ClickNoFuelWindow);
  // The check hangs on the player's update, so it does not depend on the hidden card to bring
  // itself back.
  player.OnUpdate.Subscribe(&view, &NoFuelWindow::FollowTank);
  return view;
}

void NoFuelWindow::FollowTank() {
  const Player& player = *_player;
  // InCar() alone is not enough: the controller is read here and again in NoFuelAlert::OnEnable,
  // which does not test it.
  const bool dry = player.InCar() && player.car_Korvel && player.car_Korvel->fuelTank <= 0;
  GetObject().SetActive(dry);
  if (!dry) return;
  _pay->SetInteractable(player.money >= kTopUpFee);
  // With NoAds set the button works even when no ad is loaded.
  _watch->SetInteractable(Ads::NoAds || player.network->ads->IsRewardedAdLoaded());
}

// The wording is chosen each time the card appears, since the player may have changed cars in
// between.
void NoFuelAlert::OnEnable() {
  const bool electric = Player::instance()->car_Korvel->IsElectricCar;
  icon->SetSprite(electric ? "ev_station" : "local_gas_station");
  text->SetText(Term(electric ? "NoFuel/Battery" : "NoFuel/Tank"));
}

void NoFuelWindow::ClickNoFuelWindow() { _player->network->ads->ShowRewardedAd(RewardType::NoFuel); }

void NoFuelWindow::ClickNoFuelWindow_Moneys() { _player->network->Send(ServerAction::GetFuelForMoneys); }

void NoFuelWindow::TopUp() {
  if (const Ref<Korvel_VehicleController>& car = _player->car_Korvel) {
    // The level is set, not added to, so a second call does not stack.
    car->fuelTank = car->fuelTankCapacity * (car->isBoat ? kBoatTopUp : kCarTopUp);
    // The player may have got out before the reply came; the tank is still filled, but the engine
    // stays as it is.
    if (_player->InCar()) car->SetEngine(true);
  }
  GetObject().SetActive(false);
}

}  // namespace Velmora
