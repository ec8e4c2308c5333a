#pragma once

#include <array>

#include "engine/ui/fwd.h"
#include "tuning/garage/price_tag.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;
struct StandData;

// Asks once more before a car of the showroom is bought.
class ConfirmPurchaseView : public Popup {
 public:
  static ConfirmPurchaseView& Build(ui::Node parent);

  void Initialize() override;
  // Shows the price as the showroom shows it.
  void Show(const PriceTag& rootPrice);
  using Popup::Show;

  Event<> OnPurchaseConfirmed;

 private:
  PriceTag _price;
  Ref<ui::Button> _buy, _cancel;
};

// The screen of one showroom stand: the car's figures, assists, class and price, and the way to buy it.
class CarShowroomView : public Popup, public IHaveId {
 public:
  enum class FigureType { Speed, Power, Passabillity, Weight, DriveWheel, Seats };
  enum class IndicatorType { ABS, ESP, TCS };
  static constexpr Color EnabledColor{0.2f, 0.66f, 0.33f, 1};
  static constexpr Color DisabledColor{0.47f, 0.51f, 0.54f, 1};

  static CarShowroomView& Build(Player& player);

  void Initialize() override;
  void Dispose() override;
  void ShowWithId(int id) override;
  void Show() override;
  using Popup::Show;
  void SetInfo();
  void BuyCar();
  bool HaveCurrency() const;

 private:
  Ref<Player> _player;
  Ref<ConfirmPurchaseView> _confirmPurchaseView;
  Ref<ui::Label> _title, _idText, _classText;
  Ref<ui::Image> _carIcon;
  PriceTag _price;
  Ref<ui::Element> _notEnough;
  Ref<ui::Button> _buy, _close;
  std::array<Ref<ui::Label>, 6> _figures;
  std::array<Ref<ui::Label>, 3> _indicators;
  int _currentStandId = -1;
  // While a purchase awaits the server's garage: how many cars of the stand's model the garage held before; else -1.
  int _carsBeforePurchase = -1;

  int CarsOfStandModel() const;
  void OnGarageAnswer();
};

}  // namespace Velmora
