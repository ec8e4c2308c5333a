/*
 * Draws the rental's interface: a screen to page through the trucks and rent one, a confirmation
 * that ends the rental, and a HUD button with the running time. Each Build lays its widgets out
 * hidden and stores the references that Initialize needs for its subscriptions, so Build comes
 * first. The rental itself lives in the TransportRentalController: the screens call RentalTruck
 * and EndRent on it, and its start and end events switch the HUD button on and off. That button
 * opens the confirmation.
 */
#include "jobs/rental/rental_views.h"

#include <cmath>
#include <utility>

#include "engine/core/format.h"
#include "engine/ui/kit.h"
#include "jobs/catalogue/warehouse_cargo_data.h"
#include "jobs/rental/transport_rental_controller.h"
#include "jobs/work.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "vehicles/car_controller.h"

namespace Velmora {
namespace {

// Digits in groups of three, parted by single spaces.
std::string Grouped(int value) {
  // Built on the first call and reused after it; 12500 comes out as "12 500".
  static const Culture kSpaces{.groupSeparator = " "};
  return FormatNumber(value, "n0", kSpaces);
}

// Shared by both popups. The confirmation passes null for `name`, as it has no name label. For a
// car id that the controller does not know, icon and name keep what they showed before.
void ShowTruck(Player& player, int carId, ui::Image& icon, ui::Label* name) {
  CarController& cars = *player.carController;
  if (!cars.HasCar(carId)) return;
  const CarSpec& spec = cars.GetCarSpec(carId);
  icon.SetSprite(ui::Sprite::Load(spec.Icon));
  if (name) name->SetText(Literal(spec.Name));
}

}  // namespace

TransportRentalView& TransportRentalView::Build(Player& player, TransportRentalController& controller) {
  const auto window = ui::Window(player.playerUI->hud.windows, "TransportRental", Term("Rental/TruckTitle"), 600);
  auto& view = window.root.Hidden().Add<TransportRentalView>();
  view._player = player;
  view._controller = controller;
  view._owner = ui::Caption(window, "Owner").Muted();
  const auto truck = ui::Row(window, "Truck").Gap(12).Across(ui::Align::Center);
  view._previousButton = ui::IconButton(truck, "Previous", "chevron_left");
  const auto middle = ui::Column(truck).Gap(4).Grow().Center();
  view._truckIcon = ui::Picture(middle, "Icon").Size(240, 136);
  view._truckIcon->fit = ui::Sprite::Fit::Contain;
  view._truckName = ui::Heading(middle, "Name");
  view._loadCapacity = ui::Caption(middle, "Capacity").Muted();
  view._nextButton = ui::IconButton(truck, "Next", "chevron_right");
  const auto cost = ui::Row(window, "Cost").Gap(8);
  ui::Text(cost, "Caption", Term("Rental/PerMinute")).Muted();
  // Only a starting sprite: SetData replaces it with the currency of the truck on show.
  view._currencyImage = ui::Icon(cost, ui::CurrencySprite(ui::Currency::Money));
  view._rentalCost = ui::Text(cost, "Price").Bold();
  view._rentButton = ui::PrimaryButton(window.footer, "Rent", Term("Rental/RentTruck"), "local_shipping");
  view._closeButton = window.close;
  return view;
}

void TransportRentalView::Initialize() {
  _previousButton->OnClick.Subscribe(this, &TransportRentalView::PreviousTruck);
  _nextButton->OnClick.Subscribe(this, &TransportRentalView::NextTruck);
  _rentButton->OnClick.Subscribe(this, &TransportRentalView::Rent);
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
}

// With no trucks loaded the screen stays shut and the earlier site is kept. That check also
// protects SetInfo, whose at(0) would throw on an empty list. Each opening starts again from the
// first truck, the cheapest.
void TransportRentalView::Show(Work& site, ui::Words owner) {
  if (_controller->TransportRentalDatas.empty()) return;
  _site = site;
  _owner->SetText(std::move(owner));
  _currentIndex = 0;
  SetInfo();
  Popup::Show();
}

void TransportRentalView::SetInfo() { SetData(_controller->TransportRentalDatas.at(_currentIndex)); }

void TransportRentalView::SetData(const TransportRentalData& data) {
  // A copy, so Rent passes on the truck that was last shown, whatever happens to the list or the
  // index afterwards.
  _currentData = data;
  ShowTruck(*_player, data.CarId, *_truckIcon, _truckName.Get());
  _loadCapacity->SetText(Grouped(WarehouseCargoData::BuiltIn().GetCarWeight(data.CarId)) + " " +
                         Term("Work/Kg").Text());
  _rentalCost->SetText(Grouped(data.RentalCost));
  // Any currency other than diamonds is shown as money.
  const bool diamonds = data.RentalCostType == CurrencyType::Diamond;
  _currencyImage->SetSprite(ui::CurrencySprite(diamonds ? ui::Currency::Diamonds : ui::Currency::Money));
}

void TransportRentalView::NextTruck() {
  const int count = static_cast<int>(_controller->TransportRentalDatas.size());
  if (count == 0) return;
  // Wraps past the end: with 3 trucks, index 2 goes to (2 + 1) % 3 = 0.
  _currentIndex = (_currentIndex + 1) % count;
  SetInfo();
}

void TransportRentalView::PreviousTruck() {
  const int count = static_cast<int>(_controller->TransportRentalDatas.size());
  if (count == 0) return;
  // The count is added before the subtraction because % of a negative number is negative in C++.
  // With 3 trucks, index 0 goes to (0 + 3 - 1) % 3 = 2.
  _currentIndex = (_currentIndex + count - 1) % count;
  SetInfo();
}

// Needs the site that Show stored. OnRented comes last, so its listeners run once the controller
// has been asked and this screen is hidden.
void TransportRentalView::Rent() {
  if (!_site) return;
  _controller->RentalTruck(_currentData, *_site);
  Hide();
  OnRented();
}

EndRentalView& EndRentalView::Build(Player& player, TransportRentalController& controller) {
  const auto confirm = ui::Confirmation(player.playerUI->hud.windows, "EndRental", Term("Rental/EndTitle"),
                                        Term("Rental/EndMessage"), Term("Rental/EndTruck"), "local_shipping");
  auto& view = confirm.root.Hidden().Add<EndRentalView>();
  view._player = player;
  view._controller = controller;
  view._truckIcon = ui::Picture(confirm, "Icon").Size(200, 112);
  view._truckIcon->fit = ui::Sprite::Fit::Contain;
  view._endButton = confirm.confirm;
  view._cancelButton = confirm.cancel;
  return view;
}

void EndRentalView::Initialize() {
  _endButton->OnClick.Subscribe(this, &EndRentalView::EndRent);
  _cancelButton->OnClick.Subscribe(this, [this] { Hide(); });
}

// The picture is read from the controller at each opening, since CurrentData changes with every
// new rental.
void EndRentalView::Show() {
  ShowTruck(*_player, _controller->CurrentData.CarId, *_truckIcon, nullptr);
  Popup::Show();
}

void EndRentalView::EndRent() {
  // Does nothing if the rental has ended in the meantime, for example by the server's event while
  // this question was open.
  _controller->EndRent();
  Hide();
}

EndRentalButton& EndRentalButton::Build(Player& player, TransportRentalController& controller, EndRentalView& view) {
  const auto button = ui::HudAction(player.playerUI->hud.actions, "EndRental", Literal("00:00"), "local_shipping");
  // The component sits on the button's own object, so GetObject().SetActive in Initialize shows
  // and hides the button itself.
  auto& end = button->GetObject().Add<EndRentalButton>();
  end._controller = controller;
  end._endRentalView = view;
  end._button = button;
  button.Hidden();
  return end;
}

// Visibility follows the controller's events rather than the clicks, so the button also goes when
// the server or another car ends the rental.
void EndRentalButton::Initialize() {
  _button->OnClick.Subscribe(this, [this] { _endRentalView->Show(); });
  _controller->OnStartRental.Subscribe(this, [this] { GetObject().SetActive(true); });
  _controller->OnEndRental.Subscribe(this, [this] { GetObject().SetActive(false); });
}

// Minutes are not carried into hours: 125.7 seconds give "02:05", and 3725 seconds give "62:05".
std::string EndRentalButton::TimeText(float seconds) {
  const int whole = static_cast<int>(std::floor(seconds));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void EndRentalButton::OnFrame() {
  const int seconds = static_cast<int>(std::floor(_controller->Timer));
  // The exchange stores the new second and yields the old one. At 12.1 and then 12.9 both are 12
  // and the text stays; at 13.0 it is written. The initial -1 matches no running time, so the
  // first frame writes.
  if (std::exchange(_shownSeconds, seconds) != seconds) _button->SetText(TimeText(_controller->Timer));
}

}  // namespace Velmora
