/*
 * Builds the fuel screen, prices the chosen amount and asks the server for the fill. SetValues
 * must run before Show: it stores the tank and its capacity, from which the texts and the amount
 * are worked out. A buy click sends a request, and the tank moves only after the answer reaches
 * GetBuyFuel, which sets the start level and FuelBuy and starts the HUD's bar. GasStations then
 * listens to that bar and raises the car's fuel from those two values. Both sides share the flags
 * in FuelStationState, so their order of change matters.
 */
#include "economy/gas_station/gas_station_view.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/kit.h"
#include "player/delivery_task_state.h"
#include "player/fuel_station_state.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "vehicles/catalogue/fuel_station_data.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora::UI::GasStation {
namespace {

constexpr int kGasStationOwner = 2;  // the building kind of an owner request
constexpr int kOneTimeCarWork = 1;   // the one-time work that is driven, and counts as working

const char* FuelSprite(bool electric) { return electric ? "ev_station" : "local_gas_station"; }

// With no current car this is false, so the screen falls back to the litre texts and the fuel
// icon.
bool IsElectric(const Player& player) { return player.car_Korvel && player.car_Korvel->IsElectricCar; }

}  // namespace

// Only creates the hidden window and keeps references to its parts; the clicks are wired in
// Initialize.
GasStationView& GasStationView::Build(Player& player, FuelStationState& state) {
  const auto window = ui::Window(player.playerUI->hud.windows, "GasStation", Term("Game/gas station"), 600);
  auto& view = window.root.Hidden().Add<GasStationView>();
  view._player = player;
  view._state = state;
  view._title = window.title;
  view._close = window.close;

  const auto head = ui::Row(window, "Head").Gap(12);
  view._fuelIcon = ui::IconTile(head, FuelSprite(false), ui::Theme::kWarning, 52);
  view._electricIcon = ui::IconTile(head, FuelSprite(true), ui::Theme::kPositive, 52);
  const auto about = ui::Column(head).Gap(4).Grow();
  view._capacityText = ui::Text(about, "Capacity");
  view._fuelText = ui::Text(about, "InTank");
  view.Owner = ui::Caption(about, "Owner").Ellipsis();

  const auto choose = ui::Column(window, "Choose").Gap(8);
  const auto amountRow = ui::Row(choose, "AmountRow").Gap(12);
  ui::Text(amountRow, Term("GasStation/Amount")).Grow();
  view._amountText = ui::Heading(amountRow, "Amount");
  // The range 1 to 2 is only a start value; SetValues puts in the car's real capacity.
  view._slider = ui::RangeSlider(choose, "Slider", 1, 2, true);
  const auto totalRow = ui::Row(choose, "TotalRow").Gap(12);
  ui::Text(totalRow, Term("GasStation/Total")).Grow();
  view._totalText = ui::Heading(totalRow, "Total");

  const auto buttons = ui::Row(window.footer, "BuyButtons").Gap(12).Grow();
  view._buyButtons = buttons;
  const auto buy = ui::PrimaryButton(buttons, "Buy", Term("GasStation/Buy")).Grow();
  view._buyText = ui::Price(buy, "Price", ui::Currency::Money);
  view._buyButton = buy;
  view.gasStationAdsButton =
      ui::SecondaryButton(buttons, "WatchAd", Term("GasStation/WatchAd"), "smart_display").Grow();
  view.gasStationAdsButton_off =
      ui::SecondaryButton(buttons, "WatchAdOff", Term("GasStation/WatchAd"), "smart_display").Grow();
  // This twin has no click handler and stays disabled: it holds the ad button's place while no ad
  // can be watched.
  view.gasStationAdsButton_off->SetInteractable(false);
  view._workButton = ui::PrimaryButton(window.footer, "Work", Term("GasStation/Work"), "work").Grow();
  return view;
}

void GasStationView::Initialize() {
  _slider->OnChanged.Subscribe(this, &GasStationView::OnSliderChanged);
  _close->OnClick.Subscribe(this, [this] { Hide(); });
  _buyButton->OnClick.Subscribe(this, [this] { GasStationClickBuy(kPaid); });
  gasStationAdsButton->OnClick.Subscribe(this, [this] { GasStationClickBuy(kAd); });
  // Free, and closing first: the work button does not wait for an ad.
  _workButton->OnClick.Subscribe(this, [this] { GasStationClickBuy(kFreeClosing); });
  _player->network->ads->OnButtonsLookChanged.Subscribe(this, &GasStationView::FollowAdsLook);
  // Sets the look once by hand, so that the right one of the two ad buttons shows before the first
  // change is reported.
  FollowAdsLook(Ads::NoAds || _player->network->ads->IsRewardedAdLoaded());
}

void GasStationView::FollowAdsLook(bool enabled) {
  gasStationAdsButton->GetObject().SetActive(enabled);
  gasStationAdsButton_off->GetObject().SetActive(!enabled);
}

// The tank fields are set first because OnSliderChanged, called at the end, subtracts them. The
// slider is moved silently, so that one call does the whole refresh.
void GasStationView::SetValues(float fuelTank, float fuelTankMax) {
  _fuelTank = fuelTank;
  _fuelTankMax = fuelTankMax;
  // The upper end is at least 1, so a capacity below 1 cannot turn the range upside down.
  _slider->SetRange(1, std::max(1.0f, fuelTankMax), true);
  _slider->SetValueSilently(fuelTankMax);
  _state->isFuelStation_startFuel = fuelTank;
  _player->network->Send(ServerAction::RequestBuildingOwner,
                         PacketWriteRequest().addInt(kGasStationOwner).addInt(_state->isFuelStation_id));
  OnSliderChanged(_slider->Value());
}

void GasStationView::Show() {
  // Station ids count from 0 and the title from 1: id 0 reads "#1".
  _title->SetText(Format("{0} #{1}", Translate("Game/gas station"), _state->isFuelStation_id + 1));
  // Until the server names an owner, and for good when there is none.
  Owner->SetText(Translate("Game/owner") + " -");
  const bool electric = IsElectric(*_player);
  _fuelIcon->GetObject().SetActive(!electric);
  _electricIcon->GetObject().SetActive(electric);
  _buyButton->SetText(Term(electric ? "GasStation/Charge" : "GasStation/Buy"));
  Popup::Show();
}

// Each way out of the screen passes here, after a purchase too. The engine comes on again at once;
// if a fill is sold, GetBuyFuel switches it off later.
void GasStationView::Hide() {
  _player->network->ads->ShowInterstitialAd(InterstitialType::CloseGasStation);
  _player->EngineCarOnOff(true);
  _state->isFuelStation = false;
  // While the bar runs the flag has to stay, since GasStations::IsFilling needs it to go on
  // raising the tank. Otherwise clearing it lets the screen open at the next entry into a zone.
  if (!_player->playerUI->progressBar->isProgressBar) _state->isFuelStation_OK = false;
  Popup::Hide();
}

bool GasStationView::PlayerWorks() const {
  const Player& player = *_player;
  const PlayerUI& ui = *player.playerUI;
  return player.isWork || (ui.isWorkOneTime && ui.workOneTime_id_1 == kOneTimeCarWork) ||
         IsDeliveryTaskLaunched(player);
}

// The slider stands for the level to reach, not for the units to buy. With 12.4 in the tank and
// the slider at 5, 5 < 13.4 moves it to 13; the amount is ceil(0.6) = 1 and the total 1 + 12 = 13.
void GasStationView::OnSliderChanged(float value) {
  // The tank already holds the first litres: the slider goes no lower than the first whole one that it does not.
  if (value < _fuelTank + 1) {
    value = std::floor(_fuelTank + 1);
    _slider->SetValueSilently(value);
    // Read back rather than assumed, so that a limit the slider applies to the value counts in the
    // amount.
    value = _slider->Value();
  }
  const bool electric = IsElectric(*_player);
  const std::string& unit = Translate(electric ? "Game/AmperHours" : "Game/liters");
  _amount = std::max(0, static_cast<int>(std::ceil(value - _fuelTank)));
  // Widened before the multiplication, so that a large price does not overflow an int.
  const int64_t price = int64_t{FuelStationData::BuiltIn().pricePerUnit} * _amount;
  _amountText->SetText(Format("<b>{0} {1}</b>", _amount, unit));
  _totalText->SetText(Format("<b>{0} {1}</b>", _amount + static_cast<int>(std::floor(_fuelTank)), unit));
  _capacityText->SetText(Format(
      "{0} <b>{1} {2}</b>", Translate(electric ? "Game/BattaryCapacity" : "Game/tank capacity"), _fuelTankMax, unit));
  _fuelText->SetText(Format("{0} <b>{1} {2}</b>",
                            Translate(electric ? "Game/BattaryRemaining" : "Game/fuel in the tank"),
                            static_cast<int>(std::floor(_fuelTank)), unit));
  _buyText->SetText(std::to_string(price));
  // A full tank has nothing to sell.
  const bool affordable = _player->money >= price && _amount > 0;
  _buyButton->SetInteractable(affordable);
  // The colour follows the money alone, while the button also needs an amount: a full tank shows
  // its price of 0 as payable, with the button off.
  _buyText->SetColor(_player->money >= price ? colorMoneys : colorMoneysRed);
  const bool works = PlayerWorks();
  _workButton->GetObject().SetActive(works);
  // The two share the footer, so exactly one is shown: a working player gets the free fill in
  // place of the buy and ad buttons.
  _buyButtons->GetObject().SetActive(!works);
}

// The request holds the station, the units and the price, in that order. The units are worked out
// again from the slider and the tank level stored when the screen opened, both of which outlast
// Hide, so the reward of an ad can still ask for the fill chosen before it.
void GasStationView::GasStationClickBuy(int id) {
  const float value = std::floor(_slider->Value());
  const int amount = static_cast<int>(std::ceil(value - _fuelTank));
  PacketWriteRequest packet;
  packet.addInt(_state->isFuelStation_id).addInt(amount);
  switch (id) {
    case kPaid: {
      const int64_t price = int64_t{FuelStationData::BuiltIn().pricePerUnit} * amount;
      // Checked again at the click, because the button's state dates from the last slider change
      // and the balance may have moved since.
      if (_player->money < price || amount < 1) return;
      packet.addInt(static_cast<int32_t>(price));
      _player->network->Send(ServerAction::GasStationFillCar, packet);
      Hide();
      return;
    }
    case kAd:
      // Nothing is sent yet: the request goes out when OnGasStationRewarded calls back with kFree.
      Hide();
      _player->network->ads->ShowRewardedAd(RewardType::GasStation);
      return;
    case kFreeClosing: Hide(); [[fallthrough]];
    case kFree:
      if (amount < 1) return;
      // A price of 0 takes the place of the paid one, so the packet keeps the same three fields.
      _player->network->Send(ServerAction::GasStationFillCar, packet.addInt(0));
      return;
    default: return;
  }
}

void GasStationView::GetBuyFuel(int fuel) {
  Player& player = *_player;
  Korvel_VehicleController* car = player.car_Korvel.Get();
  if (!player.InCar() || !car) return Log::Warning("A fill was sold with no car to fill");
  if (fuel <= 0) return Log::Warning("A fill of {} was sold", fuel);
  _state->isFuelStation_OK = true;
  // What the tank held when the fill began; a tank never takes more than it holds.
  _state->isFuelStation_startFuel = car->fuelTank;
  // FuelBuy must be set before the bar starts, since it gives the length and GasStations ignores
  // the bar while it is 0. A sale of 50 units runs for 50 * 0.16 = 8 seconds.
  FuelBuy = std::min(static_cast<float>(fuel), car->fuelTankCapacity);
  player.playerUI->progressBar->EnableProgressBar(FuelBuy * kSecondsPerUnit);
  // The engine stays off during the fill; GasStations::OnBarCompleted switches it on again.
  player.EngineCarOnOff(false);
  player.Refuel();
}

// Needs a current boat, which GasStations::OnPlayerFrame checks before the call. Nothing is asked
// of the server here.
void GasStationView::FuelStationPier() {
  Player& player = *_player;
  Korvel_VehicleController& boat = *player.car_Korvel;
  // Marks the fill as running for IsFilling, as isFuelStation_OK does for one at the pumps.
  IsFuelStationPierr = true;
  _fuelTank = boat.fuelTank;
  _fuelTankMax = boat.fuelTankCapacity;
  _state->isFuelStation_startFuel = _fuelTank;
  // With 30 in a tank of 130 this is 100 units, and the bar takes 100 * 0.022 = 2.2 seconds.
  FuelBuy = std::max(0.0f, _fuelTankMax - _fuelTank);
  player.playerUI->progressBar->EnableProgressBar(FuelBuy * kPierSecondsPerUnit);
  player.EngineCarOnOff(false);
}

}  // namespace Velmora::UI::GasStation
