/*
 * Shows the player's slots as a strip of cells and the chosen car on the stage, with the buttons
 * that fit the slot. A garage message raises OnGarageChanged, which runs Garage_Init to lay out
 * the strip. A choice goes through Garage_Select_Car into the SelectCar routine, which clears the
 * stage, waits a frame and runs ShowSlot or ShowBuySlotCell. Selling a car and buying a slot only
 * send a request once confirmed, so the strip changes with the next garage message. GarageShop
 * uses the same stage and the same garage_car.
 */
#include "tuning/garage/garage_page.h"

#include "economy/car_market/tuning/tuning_view.h"
#include "player/lot_sorting_type.h"
#include "player/race_state.h"

#include "characters/on_foot/third_person_camera_my.h"
#include "engine/core/format.h"
#include "engine/core/routine.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "player/layers.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "tuning/garage/garage.h"
#include "tuning/garage/garage_shop.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/my_cars.h"
#include "vehicles/display/garage_camera.h"
#include "vehicles/hud/ui_panel_car_info.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

constexpr float kCellWidth = 150, kCellHeight = 104;
constexpr float kNearSpawnedCar = 20;  // metres: a car that stands this near is not called again

// A picture of the stage, which a drag turns.
Ref<ui::Image> StagePicture(ui::Node parent, Garage& garage) {
  const auto picture = ui::Picture(parent, "Stage", garage.picture).Radius(ui::Theme::kCardRadius);
  // The picture is 960 by 540 and the garage page's frame 560 by 330, so Cover scales it to about
  // 587 by 330 and cuts some 13 units off each side instead of leaving bars.
  picture->fit = ui::Sprite::Fit::Cover;
  auto& drag = picture.template Add<ThirdPersonCamera_My>();
  drag.OnRotate.Subscribe(&*garage.orbit, &GarageCamera::RotateCamera);
  return picture;
}

}  // namespace

GaragePage& GaragePage::Build(const ui::PageParts& page, Player& player) {
  auto& view = page.root.Add<GaragePage>();
  view._player = player;
  view.garage = Garage::Build();

  const auto top = ui::Row(page, "Top").Across(ui::Align::Start).Gap(20);
  // As tall as the car's figures beside it, so that the buttons and the strip below stay put when a free slot hides
  // them.
  const auto stage = ui::Stack(top, "StageFrame").Size(560, 330);
  view._stagePicture = StagePicture(stage, *view.garage);
  const auto freeSlot = ui::Scrim(stage, "FreeSlot").Radius(ui::Theme::kCardRadius).Dark();
  ui::EmptyState(freeSlot, "garage", Term("Garage/FreeSlot"));
  view._freeSlot = freeSlot.Hidden();
  const auto newSlot = ui::Scrim(stage, "NewSlot").Radius(ui::Theme::kCardRadius).Dark();
  ui::EmptyState(newSlot, "add_road", Term("Garage/NewSlot"));
  view._newSlot = newSlot.Hidden();

  const auto side = ui::Column(top, "Side").Gap(10).Grow();
  view._carName = ui::Heading(side, "CarName").Ellipsis();
  view._carInfo = UI_PanelCarInfo::Build(side);

  const auto actions = ui::Row(page, "Actions").Gap(12);
  const auto spawnAndSell = ui::Row(actions, "SpawnAndSell").Gap(12).Grow();
  view._spawnAndSell = spawnAndSell;
  view._spawn = ui::PrimaryButton(spawnAndSell, "Spawn", Term("Garage/Spawn"), "directions_car").Grow();
  const auto sell = ui::SecondaryButton(spawnAndSell, "Sell", Term("Garage/Sell"), "sell").Grow();
  view._sellPrice = ui::Price(sell, "SellPrice", ui::Currency::Money, ui::Theme::kTextSize);
  view._sell = sell;
  view._tuningList = ui::SecondaryButton(spawnAndSell, "TuningList", Term("Tuning/Title"), "tune");
  view._buy = ui::PrimaryButton(actions, "Buy", Term("Garage/BuyCar"), "add_shopping_cart").Grow().Hidden();
  const auto buySlot = ui::PrimaryButton(actions, "BuySlot", Term("Garage/BuySlot"), "add").Grow().Hidden();
  view._newSlotPrice = ui::Price(buySlot, "SlotPrice", ui::Currency::Money, ui::Theme::kTextSize);
  view._buySlot = buySlot;
  // Why Call is greyed, when it is; the line keeps its room either way, so that the strip below stays put.
  view._spawnNote = ui::Text(page, "SpawnNote").Muted().OneLine().Height(22);

  const auto strip = ui::ScrollRow(page, "Slots");
  strip.view->GetObject().Require<ui::Element>();
  view._cellParent = strip.content.Height(kCellHeight + 16);

  const auto buyCell = ui::Tile(strip.content, "NewSlotCell").Size(kCellWidth, kCellHeight);
  buyCell.AsColumn().Center().Gap(2);
  ui::Icon(buyCell, "add", 36);
  view._buySlotPrice = ui::Price(buyCell, "Price", ui::Currency::Money, ui::Theme::kTextSize);
  // The price label takes the place of the name, and there is no icon or badge. Code that touches
  // image or CarOnMarket must therefore keep to garageCell_list.
  view._buySlotCell = {buyCell, nullptr, view._buySlotPrice, nullptr};

  // The confirmations lie over the whole phone, as its other windows do, and go when it closes.
  const ui::Node overPhone(player.playerUI->phone->mobileCanvas);
  const auto sellConfirm = ui::Confirmation(overPhone, "SellConfirmation", Term("Garage/SellTitle"),
                                            Term("Garage/SellMessage"), Term("Garage/Sell"), "sell");
  view._sellConfirmationPrice = ui::Price(sellConfirm, "Price", ui::Currency::Money);
  sellConfirm.confirm->OnClick.Subscribe(&view, &GaragePage::Garage_Sell_Car);
  sellConfirm.cancel->OnClick.Subscribe(&sellConfirm.root.GetObject(),
                                        [&root = sellConfirm.root.GetObject()] { root.SetActive(false); });
  view._sellConfirmation = sellConfirm.root.Hidden();

  const auto slotConfirm = ui::Confirmation(overPhone, "SlotConfirmation", Term("Garage/BuySlot"),
                                            Term("Garage/SlotMessage"), Term("Garage/Buy"), "garage");
  view._slotConfirmationPrice = ui::Price(slotConfirm, "Price", ui::Currency::Money);
  slotConfirm.confirm->OnClick.Subscribe(&view, &GaragePage::BuySlot);
  slotConfirm.cancel->OnClick.Subscribe(&slotConfirm.root.GetObject(),
                                        [&root = slotConfirm.root.GetObject()] { root.SetActive(false); });
  view._slotConfirmation = slotConfirm.root.Hidden();

  // Its market button leads to the player's own lots, where the lot can be withdrawn.
  const auto attention = ui::Confirmation(overPhone, "AttentionView", Term("Garage/OnMarketTitle"),
                                          Term("Garage/OnMarketMessage"), Term("Market/GoToMarket"), "storefront");
  attention.cancel->OnClick.Subscribe(&attention.root.GetObject(),
                                      [&root = attention.root.GetObject()] { root.SetActive(false); });
  attention.confirm->OnClick.Subscribe(&attention.root.GetObject(), [&root = attention.root.GetObject(), &player] {
    root.SetActive(false);
    player.playerUI->OpenCarMarket(UI::Market::CarMarket::LotSortingType::MyLots, false);
  });
  view._attentionView = attention.root.Hidden();

  // Comes after view.garage is set, because the shop shows the same stage picture.
  view.shop = GarageShop::Build(player, view);
  return view;
}

void GaragePage::Initialize() {
  _spawn->OnClick.Subscribe(this, &GaragePage::SpawnCar);
  _sell->OnClick.Subscribe(this, &GaragePage::SellCar);
  _buy->OnClick.Subscribe(this, &GaragePage::Garage_Buy_Car);
  _tuningList->OnClick.Subscribe(this, &GaragePage::ShowTuningList);
  _buySlot->OnClick.Subscribe(this, [this] { _slotConfirmation->SetActive(true); });
  _buySlotCell.button->OnClick.Subscribe(this, [this] { Garage_Select_Car(kBuySlotCell); });
  _player->playerUI->OnGarageChanged.Subscribe(this, &GaragePage::Garage_Init);
  // The slot's price is written once per garage message, and digits are grouped by the language.
  Terms::OnLanguageChanged().Subscribe(this, &GaragePage::ShowSlotPrice);
  // A garage message may have come before the subscription above, so the strip is filled once from
  // what PlayerUI holds now.
  Garage_Init();
}

void GaragePage::Dispose() { DestroyCarInGarage(); }

void GaragePage::ShowTuningList() {
  using UI::Market::CarMarket::Tuning::TuningView;
  const Ref<TuningView> view = _player->Find<TuningView>();
  const CarPlayer* car = garage_car.Get();
  const std::vector<MyCars>& myCars = _player->playerUI->myCars;
  // A free slot leaves no car on the stage, and then there is nothing to open. The index is
  // checked as well, because kNone and kBuySlotCell are no positions in myCars.
  if (!view || !car || garage_select_car_id < 0 || garage_select_car_id >= std::ssize(myCars)) return;
  view->SetCar(*car, &myCars[garage_select_car_id].TuningData);
  view->Show();
}

void GaragePage::OnEnable() {
  garage->ShowGarage();
  // Brings back the last selection, or the first slot when nothing was chosen yet. kBuySlotCell is
  // tested by name because it is no slot index.
  Garage_Select_Car(garage_select_car_id == kBuySlotCell || garage_select_car_id >= 0 ? garage_select_car_id : 0);
}

void GaragePage::OnDisable() {
  // The windows hang on the phone's canvas and not under this page, so they would stay up when it
  // goes. The test covers a call before Build has filled the references.
  for (const Ref<ui::Element>& window : {_sellConfirmation, _slotConfirmation, _attentionView}) {
    if (window) window->SetActive(false);
  }
  // A page closed while SelectCar waits for its frame could otherwise keep the flag, and
  // Garage_Select_Car would refuse the selection that OnEnable makes.
  _isSelecting = false;
  DestroyCarInGarage();
  // An active shop films its own car on this stage, so the stage stays on for it.
  if (garage && !shop->IsActive()) garage->HideGarage();
}

// The returned reference holds only until the next AddCell, since the vector may move its cells as
// it grows.
GaragePage::GarageCell& GaragePage::AddCell() {
  const auto tile = ui::Tile(_cellParent, "Slot" + std::to_string(garageCell_list.size() + 1));
  tile.Size(kCellWidth, kCellHeight).AsColumn().Center().Gap(2);
  const auto icon = ui::Picture(tile, "Icon").Size(120, 64);
  icon->fit = ui::Sprite::Fit::Contain;
  const auto text = ui::Caption(tile, "Name").OneLine().Center();
  const auto badge = ui::Badge(tile, "OnMarket", Term("Garage/OnMarket"), ui::Theme::kWarning);
  ui::Around(badge).At(ui::Anchor::kTopRight, {-6, -6}).Hidden();
  return garageCell_list.emplace_back(GarageCell{tile, icon, text, badge});
}

// Cells are kept and reused: all are hidden, new ones are made only when there are too few, and
// those in use are placed again. When five slots become three, two cells stay in the list, hidden.
void GaragePage::Garage_Init() {
  const std::vector<MyCars>& myCars = _player->playerUI->myCars;
  const int count = static_cast<int>(myCars.size());
  for (const GarageCell& cell : garageCell_list) cell.button->GetObject().SetActive(false);
  while (std::ssize(garageCell_list) < count) AddCell();

  // With five slots the strip is 980 wide. Slot 0 has its middle at 90 and its left edge at 15;
  // the new-slot cell, at index 5, has its middle at 890 and its right edge at 965. So 15 units
  // stay free at both ends.
  _cellParent->EditStyle().size.x = ContentWidth(count);
  const auto place = [](const GarageCell& cell, int index) {
    cell.button->GetObject().SetActive(true);
    ui::Widget<ui::Button>(*cell.button).At(ui::Anchor::kTopLeft, {CellX(index) - kCellWidth / 2, -8});
  };
  place(_buySlotCell, count);
  ShowSlotPrice();

  for (int i = 0; i < count; ++i) {
    const GarageCell& cell = garageCell_list[i];
    place(cell, i);
    // A reused cell still carries its handler from the last call; without this, each garage
    // message would add one more to the same tap.
    cell.button->OnClick.Clear();
    cell.button->OnClick.Subscribe(this, [this, i] { Garage_Select_Car(i); });
    const MyCars& slot = myCars[i];
    // A car that the controller does not know counts as a free slot, here and in ShowSlot, so
    // GetCarSpec is asked only for known cars.
    const bool hasCar = slot.id != MyCars::kNoCar && _player->carController->HasCar(slot.id);
    cell.button->SetSelected(false);
    cell.image->GetObject().SetActive(hasCar);
    cell.CarOnMarket->ParentElement()->SetActive(hasCar && slot.Status == MyCars::StatusType::Market);
    if (hasCar) {
      const CarSpec& spec = _player->carController->GetCarSpec(slot.id);
      cell.image->SetSprite(ui::Sprite::Load(spec.Icon));
      cell.go_text->SetText(Literal(spec.Name));
    } else {
      cell.go_text->SetText(Term("Garage/Free"));
    }
  }
  // Clears the guard, so that the selection below is not ignored when a new list arrives in the
  // middle of another one.
  _isSelecting = false;
  // With no slots, only the new-slot cell is left to choose. A hidden page just keeps the choice,
  // and OnEnable shows it later.
  garage_select_car_id = count > 0 ? 0 : kBuySlotCell;
  if (GetObject().IsShown()) Garage_Select_Car(garage_select_car_id);
}

void GaragePage::Garage_Select_Car(int slot) {
  if (_isSelecting) return;
  const int count = static_cast<int>(_player->playerUI->myCars.size());
  if (slot != kBuySlotCell && (slot < 0 || slot >= count)) return;
  // Set only after the range test, because a refused slot starts no routine that would clear the
  // flag again.
  _isSelecting = true;
  StartRoutine(SelectCar(slot));
}

Routine GaragePage::SelectCar(int slot) {
  DestroyCarInGarage();
  co_await NextFrame();
  _carInfo->GetObject().SetActive(false);
  _buySlotCell.button->SetSelected(slot == kBuySlotCell);
  for (int i = 0; i < std::ssize(garageCell_list); ++i) garageCell_list[i].button->SetSelected(i == slot);
  slot == kBuySlotCell ? ShowBuySlotCell() : ShowSlot(slot);
  garage_select_car_id = slot;
  _isSelecting = false;
}

void GaragePage::ShowSlotPrice() {
  const PriceType slotCurrency = _player->playerUI->NextGarageSlotPriceType;
  const int slotPrice = _player->playerUI->NextGarageSlotPrice;
  for (const Ref<ui::Label>& label : {_buySlotPrice, _newSlotPrice, _slotConfirmationPrice}) {
    // The icon is taken to be the first child of the label's parent, so it must stay first in all
    // three price rows.
    PriceTag{label->ParentElement()->GetObject().Children().front()->Require<ui::Image>(), label}.Set(slotCurrency,
                                                                                                      slotPrice);
  }
}

void GaragePage::ShowSlot(int slot) {
  const MyCars& record = _player->playerUI->myCars[slot];
  _newSlot->SetActive(false);
  _buySlot->GetObject().SetActive(false);
  const bool hasCar = record.id != MyCars::kNoCar && _player->carController->HasCar(record.id);
  _freeSlot->SetActive(!hasCar);
  _buy->GetObject().SetActive(!hasCar);
  _spawnAndSell->SetActive(hasCar);
  if (!hasCar) {
    _carName->SetText(Term("Garage/Free"));
    _spawnNote->SetText(Literal(""));
    return;
  }
  const CarSpec& spec = _player->carController->GetCarSpec(record.id);
  CarPlayer& car = garage_car.Spawn(*_player->carController, record.id, record.TuningData, *garage->garage_car_spawn);
  garage->SetCameraHeight(record.id);
  car.type_car = spec.Type;
  // The stage got its layer in Garage::Build, before this car existed. The stage's camera draws
  // the preview layer alone, so without this the car would be missing from the picture.
  garage_car.SetChildLayers(Layers::kPreview);
  _carName->SetText(Literal(spec.Name));
  ShowCarFigures(*_carInfo, car, spec.Id, spec.Places);
  const std::string sellPrice = Format("{0:n0}", record.price_sell);
  _sellPrice->SetText(sellPrice);
  _sellConfirmationPrice->SetText(sellPrice);
  UpdateButtons();
}

void GaragePage::UpdateButtons() {
  const int slot = garage_select_car_id;
  Player& player = *_player;
  CarAccess& access = *player.carAccess;
  // A remembered slot means nothing once no car is out. Left in place, it could match again when
  // another car comes out.
  if (access.garage_select_car_id_SpawnCar_Temp != CarAccess::kNoSlot && !player.IsCar()) {
    access.garage_select_car_id_SpawnCar_Temp = CarAccess::kNoSlot;
  }
  const bool isThisCarOut = player.IsCar() && access.garage_select_car_id_SpawnCar_Temp == slot;
  _sell->SetInteractable(!(isThisCarOut && player.InCar()));
  // The test for a car that is out comes first, because player.car is followed only then. A car 12
  // metres away counts as near; one at exactly 20 does not.
  const bool isNear =
      isThisCarOut && Distance(player.car->Position(), player.GetTransformPlayer()->Position()) < kNearSpawnedCar;
  const bool isRacing = player.playerUI->races && player.playerUI->races->inRace;
  _spawn->SetInteractable(!player.InCar() && !isNear && !player.isWork && !isRacing);
  // The four conditions that grey Call are tried here one by one, so a greyed button has its
  // reason under it. The first that holds wins: a player racing in a car reads the note on races,
  // not the one on being in a car.
  if (isRacing) {
    _spawnNote->SetText(Term("Races/NotDuringRace"));
  } else if (player.isWork) {
    _spawnNote->SetText(Term("Work/NotDuringJob"));
  } else if (player.InCar()) {
    _spawnNote->SetText(Term("Garage/CallInCar"));
  } else if (isNear) {
    _spawnNote->SetText(Term("Garage/CallNear"));
  } else {
    _spawnNote->SetText(Literal(""));
  }
}

// Sets what ShowSlot may have left on or off, since either of the two can follow the other.
void GaragePage::ShowBuySlotCell() {
  _spawnNote->SetText(Literal(""));
  _freeSlot->SetActive(false);
  _newSlot->SetActive(true);
  _buy->GetObject().SetActive(false);
  _spawnAndSell->SetActive(false);
  _buySlot->GetObject().SetActive(true);
  _buySlot->SetInteractable(
      _player->HasCurrency(_player->playerUI->NextGarageSlotPriceType, _player->playerUI->NextGarageSlotPrice));
  _carName->SetText(Term("Garage/NewSlotTitle"));
}

void GaragePage::SpawnCar() {
  if (garage_select_car_id < 0) return;
  _player->carAccess->SpawnCar(garage_select_car_id);
}

// The shop is given the free slot and names it in the purchase as the place for the car.
void GaragePage::Garage_Buy_Car() { shop->Open(garage_select_car_id); }

void GaragePage::SellCar() {
  const std::vector<MyCars>& myCars = _player->playerUI->myCars;
  const int slot = garage_select_car_id;
  if (slot < 0 || slot >= std::ssize(myCars) || myCars[slot].id == MyCars::kNoCar) return;
  if (myCars[slot].Status == MyCars::StatusType::Market) return _attentionView->SetActive(true);
  _sellConfirmation->SetActive(true);
  _spawnAndSell->SetActive(false);
}

void GaragePage::Garage_Sell_Car() {
  _sellConfirmation->SetActive(false);
  // Names only the slot. The car stays in myCars until a new list replaces it, so nothing here has
  // to be undone if the sale is refused.
  _player->network->Send(ServerAction::GarageSellCar, PacketWriteRequest().addInt(garage_select_car_id));
}

void GaragePage::BuySlot() {
  _slotConfirmation->SetActive(false);
  // The same action as for buying a car. The shop sends more than the slot with it; here the
  // special slot number stands alone.
  _player->network->Send(ServerAction::GarageBuyCar, PacketWriteRequest().addInt(kNewGarageSlot));
}

void GaragePage::DestroyCarInGarage() { garage_car.Release(); }

}  // namespace Velmora
