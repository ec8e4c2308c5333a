#pragma once

#include <vector>

#include "engine/ui/fwd.h"
#include "engine/ui/kit/windows.h"
#include "protocol/wire/feature_codes.h"
#include "uikit/popup.h"
#include "vehicles/display/display_car.h"

namespace Velmora {

class Garage;
class GarageShop;
class Player;
class UI_PanelCarInfo;
struct MyCars;

// The phone's garage: a strip of the player's slots, the selected car turning on the stage with its figures, and
// the buttons to call it, sell it, or buy a car or a slot. The server owns the slots; this page only shows them, gates
// its buttons and asks.
class GaragePage : public Popup {
 public:
  // The selected cell is the one that offers a new slot; a buy request names it as the slot.
  static constexpr int kBuySlotCell = kNewGarageSlot;
  static constexpr int kNone = -1;
  // The strip: cells stand this far apart, in canvas units.
  static constexpr float kCellPitch = 160;

  static GaragePage& Build(const ui::PageParts& page, Player& player);

  // Where the middle of cell i stands, and how wide the strip of n slots is.
  static float CellX(int index) { return static_cast<float>(index) * kCellPitch + 90; }
  static float ContentWidth(int slots) { return static_cast<float>(slots - 5) * kCellPitch + 980; }

  void Initialize() override;
  void Dispose() override;

  // Rebuilds the strip from PlayerUI::myCars and selects the first slot.
  void Garage_Init();
  // A slot index, or kBuySlotCell. Ignored while a selection is under way.
  void Garage_Select_Car(int slot);
  // Opens the car shop.
  void Garage_Buy_Car();
  void SellCar();
  void Garage_Sell_Car();
  void BuySlot();
  void SpawnCar();
  void DestroyCarInGarage();
  // The tuning summary of the car on the stage.
  void ShowTuningList();

  int garage_select_car_id = kNone;  // the selected slot, kBuySlotCell, or kNone before any choice
  Ref<Garage> garage;
  Ref<GarageShop> shop;
  DisplayCar garage_car;

 private:
  struct GarageCell {
    Ref<ui::Button> button;
    Ref<ui::Image> image;  // the car's icon
    Ref<ui::Label> go_text;
    Ref<ui::Label> CarOnMarket;
  };

  void OnEnable() override;
  void OnDisable() override;
  Routine SelectCar(int slot);
  void ShowSlot(int slot);
  void ShowSlotPrice();
  void ShowBuySlotCell();
  void UpdateButtons();
  GarageCell& AddCell();

  Ref<Player> _player;
  Ref<ui::Element> _cellParent;
  std::vector<GarageCell> garageCell_list;
  GarageCell _buySlotCell;
  Ref<ui::Label> _buySlotPrice;
  Ref<ui::Image> _stagePicture;
  Ref<ui::Element> _freeSlot;  // over the stage, for an empty slot
  Ref<ui::Element> _newSlot;   // over the stage, for the cell that offers a slot
  Ref<ui::Label> _newSlotPrice;
  Ref<ui::Label> _carName;
  Ref<UI_PanelCarInfo> _carInfo;
  Ref<ui::Element> _spawnAndSell;
  Ref<ui::Button> _spawn;
  Ref<ui::Label> _spawnNote;  // why it cannot be tapped
  Ref<ui::Button> _sell;
  Ref<ui::Button> _tuningList;
  Ref<ui::Label> _sellPrice;
  Ref<ui::Button> _buy;
  Ref<ui::Button> _buySlot;
  Ref<ui::Element> _sellConfirmation;
  Ref<ui::Label> _sellConfirmationPrice;
  Ref<ui::Element> _slotConfirmation;
  Ref<ui::Label> _slotConfirmationPrice;
  Ref<ui::Element> _attentionView;  // the car is up on the market
  bool _isSelecting = false;
};

}  // namespace Velmora
