#pragma once

#include "engine/core/color.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {
class FuelStationState;
class Player;
}  // namespace Velmora

namespace Velmora::UI::GasStation {

// The kinds of fill that the screen's buttons ask for.
enum FillKind : int { kPaid = 1, kAd = 2, kFree = 3, kFreeClosing = 4 };

// The station's screen: how much to fill up to, in whole litres (or ampere-hours for an electric car), with the price
// and what the tank will hold, and the buttons that buy it, fill it for an ad, or fill it free while the player works.
// The server takes the money and says how much was bought; the fill itself runs on the HUD's bar.
class GasStationView : public Popup {
 public:
  // The price when the player can pay it (252, 223, 78), and when not (255, 96, 88).
  static constexpr Color colorMoneys = Color::Hex(0xFCDF4E);
  static constexpr Color colorMoneysRed = Color::Hex(0xFF6058);
  static constexpr float kSecondsPerUnit = 0.16f;       // of a paid fill
  static constexpr float kPierSecondsPerUnit = 0.022f;  // of a boat's fill at a pier

  static GasStationView& Build(Player& player, FuelStationState& state);

  void Initialize() override;
  void Show() override;
  void Hide() override;

  // Opens for the current car: the slider runs from 1 to its capacity and starts full.
  void SetValues(float fuelTank, float fuelTankMax);
  void OnSliderChanged(float value);
  void GasStationClickBuy(int id);
  // The server has sold `fuel` units: the bar fills the tank with them.
  void GetBuyFuel(int fuel);
  // A boat at a pier is filled to the brim, free and unasked.
  void FuelStationPier();

  // What the price and the total stand for now; 0 before the screen has been opened.
  int Amount() const { return _amount; }
  bool PlayerWorks() const;

  bool IsFuelStationPierr = false;
  float FuelBuy = 0;
  // Who owns the station: preset when it opens, then written by the owner answer.
  Ref<ui::Label> Owner;

 private:
  void FollowAdsLook(bool enabled);

  Ref<Player> _player;
  Ref<FuelStationState> _state;
  float _fuelTank = 0, _fuelTankMax = 0;
  int _amount = 0;

  Ref<ui::Label> _title;
  Ref<ui::Button> _close;
  Ref<ui::Element> _fuelIcon, _electricIcon;  // the station's icon, by the car
  Ref<ui::Slider> _slider;
  Ref<ui::Label> _capacityText, _fuelText, _amountText, _totalText;
  Ref<ui::Element> _buyButtons;
  Ref<ui::Button> _buyButton;
  Ref<ui::Label> _buyText;
  Ref<ui::Button> _workButton;
  Ref<ui::Button> gasStationAdsButton;
  Ref<ui::Button> gasStationAdsButton_off;
};

}  // namespace Velmora::UI::GasStation
