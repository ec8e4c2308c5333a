/*
 * Shows what one showroom stand offers and carries a purchase from the button to the server's
 * answer. ShowWithId picks the stand, and SetInfo fills the screen from the network's StandDatas
 * and from the car on display. The buy button only opens the confirmation; confirming raises an
 * event that runs BuyCar, which notes how many cars of that model the player has and sends the
 * request. OnGarageAnswer compares that count with the new one to tell a purchase from a refusal.
 */
#include "tuning/showroom/car_showroom_view.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/kit.h"
#include "jobs/work.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/feature_codes.h"
#include "tuning/garage/garage_shop.h"
#include "tuning/showroom/stand.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/my_cars.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

// In the order of FigureType, whose values index the labels built from this list. Each name also
// ends a translation key, as in "Showroom/Spec/Passabillity", so its spelling has to match the
// key.
constexpr std::array<const char*, 6> kFigures{"Speed", "Power", "Passabillity", "Weight", "DriveWheel", "Seats"};
// SetInfo addresses these badges by position: 0 is ABS, 1 is ESP and 2 is TCS.
constexpr std::array<const char*, 3> kIndicators{"ABS", "ESP", "TCS"};

// Digits in groups of three, parted by single spaces.
std::string Grouped(int value) {
  // With "n0" there are no decimals, so 1250000 becomes "1 250 000" whatever the language of the
  // interface.
  static const Culture kSpaces{.groupSeparator = " "};
  return FormatNumber(value, "n0", kSpaces);
}

}  // namespace

ConfirmPurchaseView& ConfirmPurchaseView::Build(ui::Node parent) {
  const auto confirm = ui::Confirmation(parent, "ConfirmPurchase", Term("Showroom/ConfirmTitle"),
                                        Term("Showroom/ConfirmMessage"), Term("Game/BUY"), "directions_car");
  auto& view = confirm.root.Hidden().Add<ConfirmPurchaseView>();
  view._price = PriceTag::Make(confirm, "Price");
  view._buy = confirm.confirm;
  view._cancel = confirm.cancel;
  return view;
}

void ConfirmPurchaseView::Initialize() {
  _buy->OnClick.Subscribe(this, [this] {
    // Closed before the event is raised, so the dialog is already gone when the subscribers act.
    Hide();
    OnPurchaseConfirmed();
  });
  _cancel->OnClick.Subscribe(this, [this] { Hide(); });
}

void ConfirmPurchaseView::Show(const PriceTag& rootPrice) {
  // Picture, text and colour are copied from the widgets of the other tag, so the dialog needs
  // neither the amount nor the currency and formats nothing again.
  _price.icon->SetSprite(rootPrice.icon->GetSprite());
  _price.text->SetText(rootPrice.text->GetText());
  _price.text->SetColor(rootPrice.text->GetColor());
  Popup::Show();
}

CarShowroomView& CarShowroomView::Build(Player& player) {
  const auto window = ui::Window(player.playerUI->hud.windows, "CarShowroom", Term("Showroom/Title"), 720);
  auto& view = window.root.Hidden().Add<CarShowroomView>();
  view._player = player;
  view._title = window.title;
  view._close = window.close;

  const auto top = ui::Row(window, "Car").Gap(20);
  view._carIcon = ui::Picture(top, "Icon").Size(220, 124);
  view._carIcon->fit = ui::Sprite::Fit::Contain;
  const auto words = ui::Column(top).Gap(4).Grow();
  view._classText = ui::Heading(words, "Class");
  view._idText = ui::Caption(words, "Model").Muted();
  const auto indicators = ui::Row(words, "Assists").Gap(8);
  for (size_t i = 0; i < kIndicators.size(); ++i) {
    view._indicators[i] = ui::Badge(indicators, kIndicators[i], std::string(kIndicators[i]), DisabledColor);
  }

  const auto table = ui::Grid(window, "Figures", 320).Gap(8);
  for (size_t i = 0; i < kFigures.size(); ++i) {
    view._figures[i] = ui::Stat(table, kFigures[i], Term(std::string("Showroom/Spec/") + kFigures[i]));
  }

  const auto offer = ui::Row(window.footer, "Offer").Gap(12).Grow();
  view._price = PriceTag::Make(offer, "Price");
  ui::Spacer(offer);
  view._notEnough = ui::Around(ui::Note(offer, "NotEnough", Term("Showroom/NotEnough"), ui::Theme::kNegative, "error"));
  view._buy = ui::PrimaryButton(offer, "Buy", Term("Game/BUY"), "shopping_cart");
  view._confirmPurchaseView = ConfirmPurchaseView::Build(window.root);
  player.playerUI->AddScreen(*view._confirmPurchaseView);
  return view;
}

void CarShowroomView::Initialize() {
  _confirmPurchaseView->OnPurchaseConfirmed.Subscribe(this, &CarShowroomView::BuyCar);
  _buy->OnClick.Subscribe(this, [this] { _confirmPurchaseView->Show(_price); });
  _close->OnClick.Subscribe(this, [this] { Hide(); });
  _player->playerUI->OnGarageChanged.Subscribe(this, &CarShowroomView::OnGarageAnswer);
}

void CarShowroomView::Dispose() {
  if (_confirmPurchaseView) _confirmPurchaseView->OnPurchaseConfirmed.Unsubscribe(this);
  if (_buy) _buy->OnClick.Clear();
  if (_close) _close->OnClick.Clear();
}

void CarShowroomView::ShowWithId(int id) {
  // Set before Show, because Show calls SetInfo, which reads it.
  _currentStandId = id;
  Show();
}

void CarShowroomView::Show() {
  Popup::Show();
  SetInfo();
}

void CarShowroomView::SetInfo() {
  const auto& slots = _player->network->StandDatas;
  // A stand that is out of range or has no data yet leaves the screen's contents untouched.
  // HaveCurrency, called further down, indexes the same list without a range check of its own and
  // relies on this one.
  if (_currentStandId < 0 || _currentStandId >= std::ssize(slots) || !slots[_currentStandId]) return;
  const StandData& data = *slots[_currentStandId];
  CarController& cars = *_player->carController;
  if (!data.HasCar || !cars.HasCar(data.CarId)) return;
  const CarSpec& spec = cars.GetCarSpec(data.CarId);
  _title->SetText(Literal(spec.Name));
  _idText->SetText(std::to_string(data.CarId));
  _carIcon->SetSprite(ui::Sprite::Load(spec.Icon));
  _classText->SetText(Term(ClassTerm(spec.Type)));

  _price.icon->SetSprite(PriceTag::CurrencyIcon(data.PriceType));
  _price.text->SetText(Grouped(data.Price));
  const bool affordable = HaveCurrency();
  const bool green = data.PriceType == PriceType::Moneys || data.PriceType == PriceType::Diamonds;
  // Red wins over the currency's colour. A metal price of 500 is in plain ink for a player who has
  // 600 metal and the built site, and red for one who has 400; money and diamonds turn green when
  // they suffice.
  _price.SetColor(!affordable ? ui::Theme::kNegative : green ? ui::Theme::kPositive : ui::Theme::kInk);

  // The figures are those of the car on display, as it is tuned.
  const Stand* stand = Stand::Find(_currentStandId);
  // The figures need a car standing on display, while the price above and the button below depend
  // on the stand's data alone.
  if (const CarPlayer* car = stand ? stand->DisplayedCar() : nullptr) {
    const Korvel_VehicleController& controller = *car->CarControllerKorvel;
    const auto set = [&](FigureType type, std::string text) {
      _figures[static_cast<size_t>(type)]->SetText(std::move(text));
    };
    set(FigureType::Speed, Format("{0} {1}", controller.info_speedMax, Translate("CarInfo/Speed")));
    set(FigureType::Power, Format("{0} {1}", static_cast<int>(controller.maxEngineTorque), Translate("CarInfo/Power")));
    set(FigureType::Passabillity, Format("{0}%", controller.offroadPower));
    set(FigureType::Weight, Format("{0} {1}", static_cast<int>(controller.rigid->Mass()), Translate("CarInfo/Mass")));
    const WheelType drive = controller.wheelTypeChoise;
    set(FigureType::DriveWheel, Translate(drive == WheelType::FWD   ? "CarInfo/FWD"
                                          : drive == WheelType::RWD ? "CarInfo/RWD"
                                                                    : "CarInfo/AWD"));
    set(FigureType::Seats, std::to_string(car->playersPlaces.size()));
    for (const auto& [index, on] : {std::pair(0, controller.ABS), {1, controller.ESP}, {2, controller.TCS}}) {
      // The stored label is the badge's text; the image to be coloured sits on its parent.
      _indicators[index]->ParentElement()->GetObject().Require<ui::Image>().SetColor(on ? EnabledColor : DisabledColor);
    }
  }
  // Exactly one of the two is visible: the button when the balance suffices, the note when it does
  // not.
  _buy->GetObject().SetActive(affordable);
  _notEnough->SetActive(!affordable);
}

// Needs _currentStandId to be a valid index. An amount equal to the price is enough.
bool CarShowroomView::HaveCurrency() const {
  const auto& slot = _player->network->StandDatas[_currentStandId];
  if (!slot) return false;
  const Player& player = *_player;
  switch (slot->PriceType) {
    case PriceType::Moneys: return player.money >= slot->Price;
    case PriceType::Diamonds: return player.diamonds >= slot->Price;
    case PriceType::Metal: {
      // Metal buys nothing until the site that makes it has been built.
      const Work* smelter = Work::Find(GarageShop::kMetalWorkId);
      return smelter && smelter->isBuild_Ok &&
             player.resources[static_cast<size_t>(ResourceType::Metal)] >= slot->Price;
    }
    // In any other currency only a price of zero or less can be met.
    default: return slot->Price <= 0;
  }
}

void CarShowroomView::BuyCar() {
  // Counted before the request goes out, since the answer is judged by whether this number has
  // grown. The packet names the stand only, not the car or its price.
  _carsBeforePurchase = CarsOfStandModel();
  _player->network->Send(
      ServerAction::CarShowroom,
      PacketWriteRequest().addByte(static_cast<uint8_t>(ShowroomRequest::BuyCar)).addInt(_currentStandId));
}

int CarShowroomView::CarsOfStandModel() const {
  const auto& slots = _player->network->StandDatas;
  if (_currentStandId < 0 || _currentStandId >= std::ssize(slots) || !slots[_currentStandId]) return 0;
  const int model = slots[_currentStandId]->CarId;
  // A count rather than a yes or no, as the player may already have a car of this model.
  return static_cast<int>(std::ranges::count(_player->playerUI->myCars, model, &MyCars::id));
}

// The server answers a purchase with the garage: a car gained closes the screen, as the phone's shop does, and a
// refusal leaves it open with the price and the buy button as the new balances have them.
void CarShowroomView::OnGarageAnswer() {
  // The garage also changes for other reasons; without a purchase under way there is nothing to
  // judge.
  if (_carsBeforePurchase < 0) return;
  // With one such car before, two now means bought, and still one means refused.
  const bool bought = CarsOfStandModel() > _carsBeforePurchase;
  // Reset before the check for visibility, so that a screen closed in the meantime does not take a
  // later garage change for its answer.
  _carsBeforePurchase = -1;
  if (!IsActive()) return;
  bought ? Hide() : SetInfo();
}

}  // namespace Velmora
