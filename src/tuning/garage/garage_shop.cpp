/*
 * Lets the player browse the shop's cars one at a time and buy or rent the one on the stage.
 * Catalogue::Load turns the shop list into one row of cars, with a stretch of positions for each
 * class tab, and garage_select_buy_car_id is the position in that row. The arrows, the slider and
 * the tabs move this position and lead to ShowCar, which spawns the car and fills in its figures,
 * price and rental. Open comes first, since it gives the slot that a purchase fills. The stage and
 * the shown car belong to GaragePage, so one page closes before the other opens.
 */
#include "tuning/garage/garage_shop.h"

#include "engine/core/format.h"
#include "engine/ui/kit.h"
#include "jobs/work.h"
#include "player/layers.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "tuning/car_rental.h"
#include "tuning/garage/garage.h"
#include "tuning/garage/garage_page.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/car_data.h"
#include "vehicles/catalogue/my_cars.h"
#include "vehicles/hud/ui_panel_car_info.h"

namespace Velmora {
namespace {

using Tab = GarageShop::Tab;

// In the order of Tab's values, because a tab's index also picks its range in the catalogue. The
// names are part of the term keys too, as in Garage/Class/SUV.
constexpr std::array<const char*, GarageShop::kTabCount> kTabNames{"Normal", "SUV", "Sport", "Super", "Other"};

Tab TabOf(CarType type) {
  switch (type) {
    case CarType::Common: return Tab::Normal;
    case CarType::Offroad: return Tab::SUV;
    case CarType::Sport: return Tab::Sport;
    case CarType::Supercar: return Tab::Super;
    default: return Tab::Other;
  }
}

}  // namespace

GarageShop::Catalogue GarageShop::Catalogue::Load() {
  const CarData& cars = CarData::BuiltIn();
  Catalogue catalogue;
  // A class without cars keeps -1 for both ends: its tab does nothing when tapped, and no position
  // from 0 up falls within it.
  catalogue.ranges.fill({-1, -1});
  for (const auto& [id, rental] : cars.Shop) {
    const CarSpec* spec = cars.GetSpecById(id);
    if (!spec) throw std::runtime_error(fmt::format("The shop lists car {}, which the catalogue does not have", id));
    const int index = static_cast<int>(catalogue.buyCars_Sorting.size());
    auto& [first, last] = catalogue.ranges[static_cast<int>(TabOf(spec->Type))];
    if (first < 0) first = index;
    // A tab is one stretch from first to last, so its cars must follow each other. If Normal holds
    // 0 to 4 and another Normal car comes at 7, last is 4 and not 6, and loading stops.
    if (last >= 0 && last != index - 1) throw std::runtime_error("The shop's classes must each be in one run");
    last = index;
    // The two lists grow together, so one position gives both the car and its rental value.
    catalogue.buyCars_Sorting.push_back(id);
    catalogue.buyCars_Rental.push_back(rental);
  }
  return catalogue;
}

GarageShop& GarageShop::Build(Player& player, GaragePage& garagePage) {
  const ui::PageParts page = ui::SubPage(player.playerUI->phone->pages, "GarageShop", Term("Garage/Shop"));
  auto& view = page.root.Hidden().Add<GarageShop>();
  view._player = player;
  view._garage = garagePage;
  view.catalogue = Catalogue::Load();
  page.back->OnClick.Subscribe(&view, &GarageShop::Hide);

  const auto tabs = ui::TabBar(page, "Classes");
  for (int i = 0; i < kTabCount; ++i) {
    view._tabs[i] = ui::Tab(tabs, kTabNames[i], Term(std::string("Garage/Class/") + kTabNames[i]));
  }

  const auto top = ui::Row(page, "Top").Across(ui::Align::Start).Gap(16);
  const auto left = ui::Column(top, "StageColumn").Gap(8);
  const auto stage = ui::Stack(left, "StageFrame").Size(520, 292);
  ui::Picture(stage, "Stage", garagePage.garage->picture).Radius(ui::Theme::kCardRadius)->fit = ui::Sprite::Fit::Cover;
  // The stage is dark, so its arrows take the HUD's white on dark.
  view._left = ui::HudButton(stage, "Left", "chevron_left", 52).At(ui::Anchor::kLeft, {12, 0});
  view._right = ui::HudButton(stage, "Right", "chevron_right", 52).At(ui::Anchor::kRight, {-12, 0});
  view.sliderBuyCar = ui::RangeSlider(left, "Browse", 0, 1, true);

  const auto side = ui::Column(top, "Side").Gap(8).Grow();
  view._carName = ui::Heading(side, "CarName").Ellipsis();
  view._carClass = ui::Caption(side, "CarClass").Muted();
  view._carInfo = UI_PanelCarInfo::Build(side);

  const auto offer = ui::Row(page, "Offer").Gap(12);
  view._price = PriceTag::Make(offer, "Price");
  view._metalPanel = ui::Row(offer, "Metal").Gap(8);
  view._or = ui::Caption(view._metalPanel, "Or", Term("Garage/Or")).Muted();
  view._metalPrice = PriceTag::Make(view._metalPanel, "MetalPrice");
  view._payDiamonds = ui::SecondaryButton(view._metalPanel, "PayDiamonds", Term("Garage/PayDiamonds"));
  view._payMetal = ui::SecondaryButton(view._metalPanel, "PayMetal", Term("Garage/PayMetal"));
  view._metalAlert = ui::Caption(view._metalPanel, "MetalLocked", Term("Garage/MetalLocked")).Tint(ui::Theme::kWarning);
  ui::Spacer(offer);
  const auto rental = ui::Row(offer, "Rental").Gap(8);
  view._rentalPanel = rental;
  const auto rent = ui::SecondaryButton(rental, "Rent", Term("Garage/Rent"), "smart_display");
  view._rentalTier = ui::Badge(rent, "Tier");
  view._rent = rent;
  view._buy = ui::PrimaryButton(offer, "BuyCar", Term("Garage/Buy"), "shopping_cart");

  const auto confirm = ui::Confirmation(ui::Node(player.playerUI->phone->mobileCanvas), "BuyConfirmation",
                                        Term("Garage/BuyTitle"), {}, Term("Garage/Buy"), "directions_car");
  view._confirmationName = confirm.message;
  view._confirmationPrice = PriceTag::Make(confirm, "Price");
  confirm.confirm->OnClick.Subscribe(&view, &GarageShop::Garage_Buy_Buy_Car);
  confirm.cancel->OnClick.Subscribe(&view, [root = Ref<Object>(confirm.root.GetObject())] { root->SetActive(false); });
  view._confirmation = confirm.root.Hidden();
  return view;
}

void GarageShop::Initialize() {
  _left->OnClick.Subscribe(this, [this] { Garage_Left_Right_Car(-1); });
  _right->OnClick.Subscribe(this, [this] { Garage_Left_Right_Car(+1); });
  sliderBuyCar->OnChanged.Subscribe(this, [this](float) { ChangedSliderBuyCar(); });
  for (int i = 0; i < kTabCount; ++i) {
    _tabs[i]->OnClick.Subscribe(this, [this, i] {
      const int first = catalogue.ranges[i].first;
      // Not the silent call: the slider's change event is what brings the car up, through
      // ChangedSliderBuyCar.
      if (first >= 0) sliderBuyCar->SetValue(static_cast<float>(first));
    });
  }
  _payDiamonds->OnClick.Subscribe(this, [this] { Buy_Car_Set_Diamonds_Metal(kPayInDiamonds); });
  _payMetal->OnClick.Subscribe(this, [this] { Buy_Car_Set_Diamonds_Metal(kPayInMetal); });
  _buy->OnClick.Subscribe(this, [this] { _confirmation->SetActive(true); });
  _rent->OnClick.Subscribe(this, &GarageShop::RentalCar);
  // A new list can mean that the purchase went through or that the slots changed in some other
  // way. The chosen slot may no longer be free, so the shop goes back to the garage page.
  _player->playerUI->OnGarageChanged.Subscribe(this, [this] {
    if (IsActive()) Hide();
  });
}

void GarageShop::Open(int slot) {
  _slot = slot;
  garage_select_buy_car_id = 0;
  sliderBuyCar->SetRange(0, static_cast<float>(catalogue.buyCars_Sorting.size() - 1), true);
  // Silent, because OnEnable shows the first car once the shop is open.
  sliderBuyCar->SetValueSilently(0);
  // The garage page must close before the shop opens: its OnDisable releases the shared
  // garage_car, and after Show that would be the shop's own car.
  _garage->GetObject().SetActive(false);
  Show();
}

void GarageShop::OnEnable() {
  // Build adds the component before it sets _garage, so an early call finds no page yet.
  if (!_garage || _slot < 0) return;
  _garage->garage->ShowGarage();
  ShowCar(garage_select_buy_car_id);
}

void GarageShop::OnDisable() {
  if (!_garage) return;
  _confirmation->SetActive(false);
  _garage->DestroyCarInGarage();
  // While the garage page is active it needs the stage itself, so the stage is left on.
  if (!_garage->GetObject().IsActive()) _garage->garage->HideGarage();
}

void GarageShop::Hide() {
  _confirmation->SetActive(false);
  _garage->DestroyCarInGarage();
  Popup::Hide();
  // Comes last, so that the page's OnEnable turns the stage on and selects a slot after the shop
  // has released the shared car.
  _garage->GetObject().SetActive(true);
}

void GarageShop::Garage_Left_Right_Car(int step) {
  const int last = static_cast<int>(catalogue.buyCars_Sorting.size()) - 1;
  // The ends do not wrap: of 30 cars, position 29 stays at 29 on a step right, and 0 stays at 0 on
  // a step left.
  garage_select_buy_car_id = std::clamp(garage_select_buy_car_id + std::clamp(step, -1, 1), 0, last);
  // Silent, since ShowCar is called right below; the change event would spawn the car a second
  // time.
  sliderBuyCar->SetValueSilently(static_cast<float>(garage_select_buy_car_id));
  ShowCar(garage_select_buy_car_id);
}

void GarageShop::ChangedSliderBuyCar() {
  garage_select_buy_car_id = static_cast<int>(sliderBuyCar->Value());
  ShowCar(garage_select_buy_car_id);
}

void GarageShop::ShowTab(int index) {
  for (int i = 0; i < kTabCount; ++i) {
    const auto [first, last] = catalogue.ranges[i];
    _tabs[i]->SetSelected(index >= first && index <= last);
  }
}

// The position is clamped for this call alone and not stored. Callers set garage_select_buy_car_id
// first, because the choice of payment, the purchase and the rental look the car up by that field
// and not by index.
void GarageShop::ShowCar(int index) {
  const int last = static_cast<int>(catalogue.buyCars_Sorting.size()) - 1;
  index = std::clamp(index, 0, last);
  _left->SetInteractable(index > 0);
  _right->SetInteractable(index < last);
  ShowTab(index);

  const int carId = catalogue.buyCars_Sorting[index];
  const CarSpec& spec = _player->carController->GetCarSpec(carId);
  Garage& stage = *_garage->garage;
  CarPlayer& car = _garage->garage_car.Spawn(*_player->carController, carId, TuningData(), *stage.garage_car_spawn);
  stage.SetCameraHeight(carId);
  car.type_car = spec.Type;
  _garage->garage_car.SetChildLayers(Layers::kPreview);
  _carName->SetText(Literal(spec.Name));
  _carClass->SetText(Term(ClassTerm(spec.Type)));
  ShowCarFigures(*_carInfo, car, spec.Id, spec.Places, spec.ExpForBuy);
  _confirmationName->SetText(Literal(spec.Name));
  ShowPrice(spec);

  const int tier = catalogue.buyCars_Rental[index];
  // The list's value becomes a number of ads: 2 and 3 stay as they are, 0 means no rental, and
  // anything else, such as 1 or 7, counts as 1.
  rentalCar_size = tier == 3 || tier == 2 ? tier : tier != 0 ? 1 : 0;
  _rentalPanel->SetActive(rentalCar_size > 0);
  _rentalTier->SetText("x" + std::to_string(rentalCar_size));
  _rent->SetInteractable(!_player->InCar());
}

bool GarageShop::IsMetalUnlocked() const {
  const Work* site = Work::Find(kMetalWorkId);
  // A site that Find does not know counts as locked, just like one that is not built yet.
  return site && site->isBuild_Ok;
}

void GarageShop::ShowPrice(const CarSpec& spec) {
  const Player& player = *_player;
  // A purchase needs a slot that exists and holds no car. The range is tested first, so that
  // myCars is not read outside its bounds.
  const bool emptySlot =
      _slot >= 0 && _slot < std::ssize(player.playerUI->myCars) && player.playerUI->myCars[_slot].id == MyCars::kNoCar;
  _metalPanel->SetActive(false);
  // The car shown before may have hidden the icon, so it is put back before the branches decide.
  _price.icon->GetObject().SetActive(true);
  bool affordable = false;
  // Coins come first: a car with a coin price shows that alone, even if it has other prices too.
  if (spec.CanBuyWithCoins()) {
    _price.Set(PriceType::Moneys, spec.BuyPrice);
    _confirmationPrice.Set(PriceType::Moneys, spec.BuyPrice);
    affordable = player.money >= spec.BuyPrice;
  } else if (spec.CanBuyWithDiamonds() || spec.CanBuyWithMetal()) {
    if (spec.CanBuyWithDiamonds()) {
      _price.Set(PriceType::Diamonds, spec.BuyPriceInDiamonds);
    } else {
      // A car sold for metal alone has no main price, so this tag is blanked and the metal panel
      // carries the price.
      _price.icon->GetObject().SetActive(false);
      _price.text->SetText("");
    }
    if (spec.CanBuyWithMetal()) {
      _metalPanel->SetActive(true);
      _or->SetActive(spec.CanBuyWithDiamonds());
      _payDiamonds->GetObject().SetActive(spec.CanBuyWithDiamonds());
      _metalPrice.Set(PriceType::Metal, spec.BuyPriceInMetal);
      const bool unlocked = IsMetalUnlocked();
      // Too little metal and a locked site both grey the button, but only the lock brings up the
      // warning.
      _payMetal->SetInteractable(unlocked &&
                                 player.resources[static_cast<int>(ResourceType::Metal)] >= spec.BuyPriceInMetal);
      _metalAlert->GetObject().SetActive(!unlocked);
    }
    if (!spec.CanBuyWithDiamonds()) buy_Car_Set_Diamonds_Metal_id = kPayInMetal;
    Buy_Car_Set_Diamonds_Metal(spec.CanBuyWithDiamonds() ? kPayInDiamonds : kPayInMetal);
    affordable =
        buy_Car_Set_Diamonds_Metal_id == kPayInMetal
            ? IsMetalUnlocked() && player.resources[static_cast<int>(ResourceType::Metal)] >= spec.BuyPriceInMetal
            : player.diamonds >= spec.BuyPriceInDiamonds;
  } else {
    _price.icon->GetObject().SetActive(false);
    _price.text->SetText(Term("Garage/NotForSale"));
  }
  // A car with no price at all loses this button, yet it can still be offered for rent.
  _buy->GetObject().SetActive(spec.CanBuyWithCoins() || spec.CanBuyWithDiamonds() || spec.CanBuyWithMetal());
  _buy->SetInteractable(affordable && emptySlot);
}

void GarageShop::Buy_Car_Set_Diamonds_Metal(int choice) {
  const CarSpec& spec = _player->carController->GetCarSpec(catalogue.buyCars_Sorting[garage_select_buy_car_id]);
  if (choice == kPayInMetal) {
    buy_Car_Set_Diamonds_Metal_id = kPayInMetal;
    _confirmationPrice.Set(PriceType::Metal, spec.BuyPriceInMetal);
  } else if (spec.CanBuyWithMetal()) {
    buy_Car_Set_Diamonds_Metal_id = kPayInDiamonds;
    _confirmationPrice.Set(PriceType::Diamonds, spec.BuyPriceInDiamonds);
  } else if (spec.CanBuyWithDiamonds()) {
    _confirmationPrice.Set(PriceType::Diamonds, spec.BuyPriceInDiamonds);
  }
  _payDiamonds->SetSelected(buy_Car_Set_Diamonds_Metal_id == kPayInDiamonds);
  _payMetal->SetSelected(buy_Car_Set_Diamonds_Metal_id == kPayInMetal);
}

void GarageShop::Garage_Buy_Buy_Car() {
  _confirmation->SetActive(false);
  const int carId = catalogue.buyCars_Sorting[garage_select_buy_car_id];
  // Only asks: the shop stays open, and the next garage message closes it through the handler in
  // Initialize.
  _player->network->Send(ServerAction::GarageBuyCar,
                         PacketWriteRequest().addInt(_slot).addInt(carId).addInt(buy_Car_Set_Diamonds_Metal_id));
}

void GarageShop::RentalCar() {
  // ShowCar has set rentalCar_size for the car on the stage and hides the button's panel at 0, so
  // a tap asks for one to three ads.
  _player->playerUI->carRental->OfferRental(catalogue.buyCars_Sorting[garage_select_buy_car_id], rentalCar_size);
}

}  // namespace Velmora
