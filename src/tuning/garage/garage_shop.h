#pragma once

#include <array>
#include <vector>

#include "engine/ui/fwd.h"
#include "jobs/catalogue/work_catalogue.h"
#include "tuning/garage/price_tag.h"
#include "uikit/popup.h"

namespace Velmora {

class GaragePage;
class Player;
class UI_PanelCarInfo;
struct CarSpec;

// The car shop of the garage: the cars on sale one at a time on the stage, by class, with their price in money,
// diamonds or metal, and an offer to rent the rentable ones for watching ads. It buys into the slot that was selected.
class GarageShop : public Popup {
 public:
  // The five classes of the tabs, in their order.
  enum class Tab { Normal, SUV, Sport, Super, Other };
  static constexpr int kTabCount = 5;
  static constexpr int kPayInDiamonds = 0, kPayInMetal = 1;
  // The job site that makes metal; until it is built, nothing is bought for metal.
  static constexpr int kMetalWorkId = kMetalWorkSiteId;

  // The order of the shop and the rental offers, from data/cars.json.
  struct Catalogue {
    static Catalogue Load();
    // The tab's first and last index in `buyCars_Sorting`; both -1 for an empty tab.
    std::pair<int, int> Range(Tab tab) const { return ranges[static_cast<int>(tab)]; }

    std::vector<int> buyCars_Sorting;  // car ids
    std::vector<int> buyCars_Rental;   // by index: 0 not rentable, or the number of ads that the rental takes
    std::array<std::pair<int, int>, kTabCount> ranges{};
  };

  static GarageShop& Build(Player& player, GaragePage& garage);

  void Initialize() override;
  void Hide() override;

  // Opens on the first car, to buy into that slot.
  void Open(int slot);
  // By -1, 0 or +1.
  void Garage_Left_Right_Car(int step);
  void ChangedSliderBuyCar();
  void Buy_Car_Set_Diamonds_Metal(int choice);
  void Garage_Buy_Buy_Car();
  // The rental offer of the car shown.
  void RentalCar();

  Catalogue catalogue;
  int garage_select_buy_car_id = 0;       // the index shown
  int buy_Car_Set_Diamonds_Metal_id = 0;  // kPayInDiamonds or kPayInMetal
  int rentalCar_size = 0;                 // ads that the rental of the car shown takes

 private:
  // The stage films only while the shop can be seen: the phone may close over it.
  void OnEnable() override;
  void OnDisable() override;
  void ShowCar(int index);
  void ShowPrice(const CarSpec& spec);
  void ShowTab(int index);
  bool IsMetalUnlocked() const;

  Ref<Player> _player;
  Ref<GaragePage> _garage;
  int _slot = -1;
  std::array<Ref<ui::Button>, kTabCount> _tabs;
  Ref<ui::Button> _left, _right;
  Ref<ui::Slider> sliderBuyCar;
  Ref<ui::Label> _carName;
  Ref<ui::Label> _carClass;
  Ref<UI_PanelCarInfo> _carInfo;
  PriceTag _price;
  Ref<ui::Element> _or;
  Ref<ui::Element> _metalPanel;
  PriceTag _metalPrice;
  Ref<ui::Button> _payDiamonds, _payMetal;
  Ref<ui::Label> _metalAlert;
  Ref<ui::Button> _buy;
  Ref<ui::Element> _rentalPanel;
  Ref<ui::Button> _rent;
  Ref<ui::Label> _rentalTier;
  Ref<ui::Element> _confirmation;
  PriceTag _confirmationPrice;
  Ref<ui::Label> _confirmationName;
};

}  // namespace Velmora
