/*
 * Runs the four-step window that puts a car up as a lot: car, lowest price, duration,
 * confirmation. CreatingLotView holds the current page and moves it forward or back, hiding one
 * page, preparing the next and switching the footer buttons. Each page keeps its own choice, and
 * the later steps and Create read them from there. Cars are passed on as garage slot numbers, not
 * as positions among the cars offered. Initialize must run once after Build, since it also wires
 * the pages.
 */
#include "car_market/creating_lot_view.h"

#include "car_market/car_market_view.h"
#include "car_market/money_entry.h"
#include "economy/car_market/car_market_controller.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "tuning/garage/garage_page.h"
#include "tuning/garage/garage_view.h"
#include "uikit/text/string_extencion.h"
#include "vehicles/car_controller.h"
#include "vehicles/catalogue/my_cars.h"

namespace Velmora::UI::Market::CarMarket::Creation {

namespace {
// Hours and Minutes look durations up here by index, and Build makes one tile per entry in the
// same order. A tile's index is therefore also its index in this table.
constexpr int kHours[] = {6, 12, 24, 48, 72};
}

// SelectCarPage

void SelectCarPage::Initialize() {
  _nextCarButton->OnClick.Subscribe(this, &SelectCarPage::Next);
  _previousCarButton->OnClick.Subscribe(this, &SelectCarPage::Previous);
}

void SelectCarPage::Show() {
  _currentIndex = 0;
  // Read anew at each opening, so cars that have since left or become unavailable are not offered.
  // _count holds until the next Show.
  UpdateDictionaries();
  _count = static_cast<int>(_myCars.size());
  _nextCarButton->SetInteractable(true);
  _previousCarButton->SetInteractable(false);
  _garageView->Show();
  Popup::Show();
  ShowCar();
}

void SelectCarPage::Hide() {
  _garageView->Hide();
  Popup::Hide();
}

// Lists the slots whose car can be sold. If slots 1 and 3 of four qualify, _myCars holds 1, 3 and
// _carsSlots maps 0 to 1 and 1 to 3.
void SelectCarPage::UpdateDictionaries() {
  _carsSlots.clear();
  _myCars.clear();
  const std::vector<MyCars>& slots = _player->playerUI->myCars;
  for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
    if (slots[slot].id == MyCars::kNoCar || slots[slot].Status != MyCars::StatusType::Available) continue;
    // The size before push_back is the index that this car is about to get, so the two lines can't
    // be swapped.
    _carsSlots[static_cast<int>(_myCars.size())] = slot;
    _myCars.push_back(slot);
  }
}

void SelectCarPage::ShowCar() {
  // With no car to offer, the name is cleared and nothing is spawned.
  if (_currentIndex < 0 || _currentIndex >= _count) return _carName->SetText("");
  // Two steps: the index picks a slot number from _myCars, and that number picks the car in the
  // garage.
  const MyCars& car = _player->playerUI->myCars[_myCars[_currentIndex]];
  _carName->SetText(Literal(CarName(car.id)));
  _garageView->SpawnCar(car.id, car.TuningData);
}

void SelectCarPage::Next() {
  // Clicks are ignored while the garage is still creating a car, so the index can't run ahead of
  // the car on show.
  if (_garageView->CreatingCar()) return;
  // The inner max keeps the limit at 0 when there are no cars. With three cars, index 1 becomes 2,
  // and the next line then disables the button, as 2 is the last.
  _currentIndex = std::min(_currentIndex + 1, std::max(_count - 1, 0));
  _nextCarButton->SetInteractable(_currentIndex < _count - 1);
  _previousCarButton->SetInteractable(true);
  ShowCar();
}

void SelectCarPage::Previous() {
  if (_garageView->CreatingCar()) return;
  // Stops at the first car instead of wrapping round to the last.
  _currentIndex = std::max(_currentIndex - 1, 0);
  _previousCarButton->SetInteractable(_currentIndex > 0);
  _nextCarButton->SetInteractable(true);
  ShowCar();
}

// The garage slot of the car on show, or -1 when there is none; NextPage and SetInfo both check
// for that.
int SelectCarPage::CurrentSlot() const {
  const auto found = _carsSlots.find(_currentIndex);
  return found == _carsSlots.end() ? -1 : found->second;
}

// MinimalPricePage

void MinimalPricePage::Initialize() { _inputField->OnChanged.Subscribe(this, &MinimalPricePage::OnValueChange); }

// Follows each edit, so the other steps read CurrentPrice and never parse the field's text.
void MinimalPricePage::OnValueChange(const std::string& text) { CurrentPrice = MoneyEntry::Apply(*_inputField, text); }

void MinimalPricePage::SetDefaultPrice(int price) {
  // Written without raising OnChanged, which is why CurrentPrice is set by hand below.
  _inputField->SetTextSilently(StringExtencion::ToNumberString(price));
  CurrentPrice = price;
}

// HourButton, DurationPage

void HourButton::OnWake() { _button->OnClick.Subscribe(this, &HourButton::SelectFromButton); }

void HourButton::SelectFromButton() {
  // Select comes before the event, whose handler on DurationPage then unselects the tile chosen
  // before.
  Select();
  OnSelected(*this);
}

void HourButton::Select() {
  // The tile's own face would hide white words: the chosen one takes the accent.
  _button->SetColors({ui::Theme::kAccent, SelectedColor});
  _text->SetColor(SelectedColor);
  // The chosen tile can't be clicked again. SelectButton relies on this: it unselects the stored
  // tile, which would be the wrong result if that were the one just clicked.
  _button->SetInteractable(false);
  _button->SetSelected(true);
}

void HourButton::Unselect() {
  _button->SetColors({ui::Theme::kCard, UnselectedColor});
  _text->SetColor(UnselectedColor);
  _button->SetInteractable(true);
  _button->SetSelected(false);
}

// Index 2, for example, gives 24; an index outside the table gives 0.
int DurationPage::Hours(int index) { return index >= 0 && index < std::ssize(kHours) ? kHours[index] : 0; }
// Index 2 gives 24 * 60 = 1440. An index outside the table gives 360, the same as the first entry.
int DurationPage::Minutes(int index) { return index >= 0 && index < std::ssize(kHours) ? kHours[index] * 60 : 360; }

void DurationPage::Initialize() {
  for (const Ref<HourButton>& button : _buttons) button->OnSelected.Subscribe(this, &DurationPage::SelectButton);
}

void DurationPage::Show() {
  Popup::Show();
  // Repaints the tiles from SelectedButtonIndex, so the choice is kept when the player leaves this
  // step and returns.
  for (size_t i = 0; i < _buttons.size(); ++i) {
    if (static_cast<int>(i) == SelectedButtonIndex) {
      _buttons[i]->Select();
    } else {
      _buttons[i]->Unselect();
    }
  }
}

void DurationPage::SelectButton(HourButton& button) {
  // The range check covers an index that names no tile yet; then there is nothing to unselect.
  if (SelectedButtonIndex >= 0 && SelectedButtonIndex < std::ssize(_buttons)) _buttons[SelectedButtonIndex]->Unselect();
  for (size_t i = 0; i < _buttons.size(); ++i) {
    // The event passes the tile, not its number, so it is found by address.
    if (_buttons[i].Get() == &button) SelectedButtonIndex = static_cast<int>(i);
  }
}

// ConfirmPage

void ConfirmPage::SetInfo(int carIndex, int price, int durationIndex) {
  const std::vector<MyCars>& slots = _player->playerUI->myCars;
  // carIndex is a garage slot. One out of range, such as the -1 from CurrentSlot, becomes kNoCar
  // instead of reading past the slots.
  const int carId = carIndex >= 0 && carIndex < std::ssize(slots) ? slots[carIndex].id : MyCars::kNoCar;
  _carImage->SetSprite(CarIcons().GetSprite(std::to_string(carId)));
  _carName->SetText(Literal(CarName(carId)));
  _priceText->SetText(std::to_string(price));
  _durationText->SetText(std::to_string(DurationPage::Hours(durationIndex)) + " " + Translate("Market/h"));
}

// CreatingLotView

void CreatingLotView::Initialize() {
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  _cancelButton->OnClick.Subscribe(this, [this] { Hide(); });
  _backButton->OnClick.Subscribe(this, &CreatingLotView::BackPage);
  _nextButton->OnClick.Subscribe(this, &CreatingLotView::NextPage);
  _createButton->OnClick.Subscribe(this, &CreatingLotView::Create);
  _selectCarPage->Initialize();
  _minimalPricePage->Initialize();
  _durationPage->Initialize();
}

void CreatingLotView::ShowCurrent() {
  if (_currentPage) _currentPage->Show();
}

void CreatingLotView::Show() {
  Popup::Show();
  // Each opening starts at the car, whichever step the window was closed on, so the four footer
  // buttons are reset as well.
  _currentPage = *_selectCarPage;
  _selectCarPage->Show();
  _cancelButton->SetActive(true);
  _nextButton->SetActive(true);
  _backButton->SetActive(false);
  _createButton->SetActive(false);
}

void CreatingLotView::Hide() {
  // Hiding the page as well lets SelectCarPage put its garage view away. With _currentPage then
  // null, NextPage and BackPage do nothing.
  if (_currentPage) _currentPage->Hide();
  _currentPage = nullptr;
  Popup::Hide();
}

void CreatingLotView::NextPage() {
  if (!_currentPage) return;
  _currentPage->Hide();
  if (_currentPage.Get() == _selectCarPage.Get()) {
    // The page is already hidden, but Hide leaves its index and slot map alone, so the choice can
    // still be read.
    const int slot = _selectCarPage->CurrentSlot();
    const std::vector<MyCars>& slots = _player->playerUI->myCars;
    // The slot's range is tested before the slot is read, and the catalogue before the spec is
    // asked for.
    const bool known = slot >= 0 && slot < std::ssize(slots) && _player->carController->HasCar(slots[slot].id);
    // The car's sell price is the starting offer, or 0 for an unknown car. It is set each time the
    // car step is left, so going back to that step discards a typed price.
    _minimalPricePage->SetDefaultPrice(known ? _player->carController->GetCarSpec(slots[slot].id).SellPrice : 0);
    _currentPage = *_minimalPricePage;
    _cancelButton->SetActive(false);
    _backButton->SetActive(true);
  } else if (_currentPage.Get() == _minimalPricePage.Get()) {
    _currentPage = *_durationPage;
  } else if (_currentPage.Get() == _durationPage.Get()) {
    // Filled on the way in, so the summary shows the choices as they stand now, even after going
    // back and changing them.
    _confirmPage->SetInfo(_selectCarPage->CurrentSlot(), _minimalPricePage->CurrentPrice,
                          _durationPage->SelectedButtonIndex);
    _currentPage = *_confirmPage;
    _nextButton->SetActive(false);
    _createButton->SetActive(true);
  }
  ShowCurrent();
}

// Undoes the button changes of NextPage step by step: back gives way to cancel at the car, and
// create to next when leaving the confirmation.
void CreatingLotView::BackPage() {
  if (!_currentPage) return;
  _currentPage->Hide();
  if (_currentPage.Get() == _minimalPricePage.Get()) {
    _currentPage = *_selectCarPage;
    _cancelButton->SetActive(true);
    _backButton->SetActive(false);
  } else if (_currentPage.Get() == _durationPage.Get()) {
    _currentPage = *_minimalPricePage;
  } else if (_currentPage.Get() == _confirmPage.Get()) {
    _currentPage = *_durationPage;
    _nextButton->SetActive(true);
    _createButton->SetActive(false);
  }
  ShowCurrent();
}

void CreatingLotView::Create() {
  const int minutes = DurationPage::Minutes(_durationPage->SelectedButtonIndex);
  _player->CarMarketController->CreateLot(_selectCarPage->CurrentSlot(), _minimalPricePage->CurrentPrice, minutes);
  // The popup is built over the phone beside this window, not inside it, so it stays up when the
  // window hides.
  _successPopup->SetActive(true);
  Hide();
}

// The layout.

CreatingLotView& CreatingLotView::Build(Player& player, ui::Node overPhone) {
  const auto window = ui::Window(overPhone, "CreatingLotView", Term("Market/CreateLot"), 1160);
  auto& view = window.root.Hidden().Add<CreatingLotView>();
  view._player = player;
  view._closeButton = window.close;
  // The pages share one place and start hidden; CreatingLotView shows one at a time.
  const auto pages = ui::Stack(window, "Pages");

  const auto carPage = ui::Column(pages, "SelectCarPage").Gap(10).Hidden();
  auto& car = carPage.Add<SelectCarPage>();
  car._player = player;
  ui::Heading(carPage, "Question", Term("Market/ChooseCar"));
  const auto carRow = ui::Row(carPage, "Car").Gap(10);
  car._previousCarButton = ui::IconButton(carRow, "PreviousCar", "chevron_left");
  car._garageView = GarageView::Build(carRow, *player.playerUI->garagePage, Garage::GarageType::CarMarket);
  ui::Node(car._garageView->GetObject()).Grow();
  car._nextCarButton = ui::IconButton(carRow, "NextCar", "chevron_right");
  car._carName = ui::Heading(carPage, "Name").Center().Ellipsis();
  view._selectCarPage = car;

  const auto pricePage = ui::Column(pages, "MinimalPricePage").Gap(10).Hidden();
  auto& price = pricePage.Add<MinimalPricePage>();
  ui::Heading(pricePage, "Question", Term("Market/MinimalPrice"));
  ui::Text(pricePage, "Explanation", Term("Market/MinimalPriceText")).Muted();
  price._inputField = ui::NumberField(pricePage, "Input", Term("Market/MinimalPrice"), 13);
  view._minimalPricePage = price;

  const auto durationPage = ui::Column(pages, "DurationPage").Gap(10).Hidden();
  auto& duration = durationPage.Add<DurationPage>();
  ui::Heading(durationPage, "Question", Term("Market/ChooseDuration"));
  const auto hours = ui::Row(durationPage, "Hours").Gap(10);
  // Tiles are added in table order, because DurationPage uses their positions as indexes into
  // kHours.
  for (int index = 0; index < std::ssize(kHours); ++index) {
    const auto button = ui::Tile(hours, "Hours" + std::to_string(kHours[index])).Grow().Height(72);
    auto& hour = button.Add<HourButton>();
    hour._button = button;
    hour._image = button;
    hour._text = ui::Heading(button, "Text", Term("Market/Hours", kHours[index]));
    duration._buttons.emplace_back(hour);
  }
  view._durationPage = duration;

  const auto confirmPage = ui::Column(pages, "ConfirmPage").Gap(10).Hidden();
  auto& confirm = confirmPage.Add<ConfirmPage>();
  confirm._player = player;
  ui::Heading(confirmPage, "Question", Term("Market/ConfirmLot"));
  const auto summary = ui::Row(confirmPage, "Summary").Gap(20);
  confirm._carImage = ui::Picture(summary, "Car").Size(220, 124);
  confirm._carImage->fit = ui::Sprite::Fit::Contain;
  const auto facts = ui::Column(summary, "Facts").Gap(8).Grow();
  confirm._carName = ui::Heading(facts, "Name").Ellipsis();
  confirm._priceText = ui::Stat(facts, "Price", Term("Market/MinimalPrice"));
  confirm._durationText = ui::Stat(facts, "Duration", Term("Market/Duration"));
  view._confirmPage = confirm;

  view._cancelButton = ui::SecondaryButton(window.footer, "Cancel", Term("Common/Cancel"));
  view._backButton = ui::SecondaryButton(window.footer, "Back", Term("Common/Back"), "arrow_back");
  // Cancel and back stand on one side, next and create on the other. Each pair shows one button at
  // a time.
  ui::Spacer(window.footer);
  view._nextButton = ui::PrimaryButton(window.footer, "Next", Term("Market/Next"), "arrow_forward");
  view._createButton = ui::PrimaryButton(window.footer, "Create", Term("Market/CreateLot"), "check");

  const auto success = ui::Confirmation(overPhone, "LotCreated", Term("Market/LotCreatedTitle"),
                                        Term("Market/LotCreatedText"), Term("Common/OK"), "check_circle");
  // The message only needs acknowledging, so the confirm button alone remains.
  success.cancel.Hidden();
  success.confirm->OnClick.Subscribe(&success.root.GetObject(),
                                     [&root = success.root.GetObject()] { root.SetActive(false); });
  view._successPopup = success.root.Hidden();
  return view;
}

}  // namespace Velmora::UI::Market::CarMarket::Creation
