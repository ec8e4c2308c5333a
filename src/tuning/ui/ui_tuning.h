#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "tuning/ui/tuning_tabs.h"
#include "uikit/popup.h"
#include "vehicles/catalogue/car_spec.h"

namespace Velmora {

class Camera;
class CarPlayer;
class Player;
class TuningBalanceView;
class TuningBuyButton;
class TuningCamera;
class TuningCollectiblesView;
class TuningColorPicker;
class TuningConfirmView;
class TuningController;
class TuningLotsView;
class TuningLotView;
class TuningMenuView;
class TuningVerticalSliderView;
class Work;

// The tuning garage: the player's car stands in a closed workshop while the player browses the shop's lots, tries
// paint, tint, rims, wheels, bodies, spoilers and ride height on it, and buys. Only what the server confirms stays on
// the car when the player drives out.
class UI_Tuning : public Popup {
 public:
  static constexpr const char* InteriorName = "Interiors/TuningGarage";
  static constexpr float kEnterSpeed = 5;  // km/h; the prompt waits until the car is slower

  static UI_Tuning& Build(Player& player);

  void Initialize() override;
  void Dispose() override;

  // The zone of a tuning garage's site (Player's side of it).
  void Tuning_OnTriggerEnter(Work& work);
  void Tuning_OnTriggerExit();
  // The prompt, and the ways in and out.
  void TuningEnterOpenWindow();
  void TuningENTER();
  void TuningClose();
  void SetMoneys(int money);
  void SetDiamonds(int diamonds);

  bool isTuning = false;  // the car stands in a tuning zone and may be tuned
  Ref<Work> tuningWork;
  std::optional<TuningLot> picked;

  // The panels, for the tests.
  Ref<TuningMenuView> mainMenu, subMenu;
  Ref<TuningLotsView> lotsView;
  Ref<TuningColorPicker> colorPicker;
  Ref<TuningVerticalSliderView> slider;
  Ref<TuningCollectiblesView> collectiblesView;
  Ref<TuningBuyButton> buyButton;
  Ref<TuningConfirmView> confirmView;

 private:
  void WatchZone();
  Routine OpenTuning();
  void CloseTuning();
  void PlaceCar(Vec3 position, Quat rotation);

  void OnLotsChanged();
  void OnPurchaseSuccess();
  void OnPurchaseFailed();
  void PushPopup(Popup& popup);
  void Back();
  bool NodeHasData(const TuningTabNode& node) const;
  void RebuildMenu(TuningMenuView& menu, const std::vector<TuningTabNode>& nodes);
  void OnMenuClicked(TuningTabType tabType);
  void OpenLeaf(const TuningTabNode& node);

  void ShowUpgrades(TuningType tuningType);
  void ShowElectronics();
  void ShowCarPaint(CarColorType colorType);
  void ShowRimsColor();
  void ShowWindowsColor();
  void ShowLots(std::vector<TuningLot> lots, TuningType infoType);
  void UpdateLot(TuningLotView& view);
  void UpdateLots();
  void ShowColorPicker(std::optional<TuningLot> lot, TuningType type, CarColorType colorType, CarColorPart part);
  void ShowCollectibles(TuningType tuningType);
  void UpdateCollectibles();
  void ShowVerticalSlider(TuningType tuningType);
  void UpdateBuyButton();
  void ShowPrice(PriceType priceType, int price);

  void OnLotClicked(TuningType tuningType, int tuningId);
  void OnCollectibleClicked(TuningType tuningType, int tuningId);
  void OnSliderChanged(TuningType tuningType, int tuningId);
  void OnColorPicked();
  void OnBuyRequested();
  void OnToggleRequested(bool toggle);
  void OnTakeBodyReward();
  void OnConfirmed();

  Ref<Player> player;
  TuningController* tuningController = nullptr;
  Ref<CarPlayer> car;
  CarType carType = CarType::Common;
  bool isElectric = false;
  bool installReward = false;
  std::vector<TuningTabNode> tabTree;
  TuningTabType subMenuParentTabType = TuningTabType::Engine;
  std::vector<TuningTabType> subMenuHistory;
  std::vector<Ref<Popup>> popups;

  Ref<ui::Canvas> _canvas;
  Ref<ui::Label> _panelTitle;
  Ref<ui::Button> _back, _reward;
  Ref<TuningBalanceView> _balance;
  Ref<TuningCamera> _camera;
  Ref<Camera> openMobileCamera;
  Ref<Object> _cameraRoot;
};

}  // namespace Velmora
