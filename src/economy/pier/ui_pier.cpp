/*
 * Runs a boat showroom: it swaps the player's camera for one around a floating preview, pages
 * through the boats on offer, and sends purchases and sales to the server. Build creates the
 * widgets and Initialize connects them; OpenPier then stores the site that the preview and the
 * launch depend on. Each page change goes through OnOrderedBoatIndexChanged, which sets
 * CurrentBoatId, the boat that the prices, requests and launch refer to. Ownership is changed by
 * the server's lists, after which the order of pages is rebuilt.
 */
#include "economy/pier/ui_pier.h"

#include <algorithm>

#include "characters/on_foot/third_person_camera_my.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "jobs/catalogue/warehouse_cargo_data.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/start_parts.h"
#include "protocol/wire/packet_read_request.h"
#include "uikit/text/string_extencion.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/display/garage_camera.h"
#include "vehicles/display/tuning_camera.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/hud/ui_panel_car_info.h"
#include "vehicles/own_car/car_access.h"
#include "world/scenery/get_waves.h"

namespace Velmora {
namespace {

constexpr float kPanelWidth = 440;
constexpr float kFarClip = 1500;
constexpr const char* kMetalPicture = "pictures/metal.svg";  // metres: the harbour and the sea behind the boat

ui::Widget<ui::Image> CurrencyIcon(ui::Node parent, ui::Sprite sprite) {
  return ui::Icon(parent, std::move(sprite), 30);
}

}  // namespace

// Builds the hidden canvas and a separate camera object, and returns a view that is not yet
// usable: its buttons do nothing until Initialize has run.
UI_Pier& UI_Pier::Build(Player& player) {
  const auto canvas = ui::ScreenCanvas("Pier", ui::Order::kPhone - 1).Hidden();
  auto& view = canvas.Add<UI_Pier>();
  view._player = player;
  view._canvas = canvas;
  // Until the login data is handed over, both pointers lead to the view's own empty containers, so
  // Boats, Owns and the price lookup need no null checks.
  view._boats = &view._noBoats;
  view._sellPrices = &view._noPrices;
  // Behind the panels: a drag anywhere else turns the camera round the boat.
  auto& orbit = ui::Stack(canvas, "Orbit").Cover().Add<ThirdPersonCamera_My>();

  const auto panel = ui::Card(canvas).Named("PierPanel").Width(kPanelWidth).Gap(12);
  panel.Anchors({0, 0}, {0, 1}, {.left = 24, .top = 24, .bottom = 24}).Pivot({0, 0.5f});
  const auto header = ui::Row(panel, "Header").Gap(8);
  ui::Icon(header, "anchor");
  ui::Title(header, "Title", Term("Pier/Title")).Grow();
  view._close = ui::IconButton(header, "Close", "close");
  AddShortcut(*view._close, Key::Escape)._workWithCursorNoLoked = true;

  const auto paging = ui::Row(panel, "Paging").Gap(8);
  view._previous = ui::IconButton(paging, "Previous", "chevron_left");
  const auto names = ui::Column(paging, "Names").Grow().Center();
  view._name = ui::Heading(names, "Name").Center().OneLine();
  view._counter = ui::Caption(names, "Counter").Muted().Center();
  view._next = ui::IconButton(paging, "Next", "chevron_right");

  view._info = UI_PanelCarInfo::Build(ui::Column(panel, "Figures"), true);
  ui::Spacer(panel);

  // Not owned: the price in money or diamonds, and for some boats a second price in metal.
  const auto notOwned = ui::Column(panel, "NotOwned").Gap(10);
  // This panel and the owned one below take turns: each page shows one of them, depending on
  // whether the boat belongs to the player.
  view._notOwnedPanel = notOwned;
  const auto moneyRect = ui::Row(notOwned, "RegularPrice").Gap(8);
  view._moneyRect = moneyRect;
  view._moneyIcon1 = CurrencyIcon(moneyRect, ui::CurrencySprite(ui::Currency::Money));
  view._diamondIcon1 = CurrencyIcon(moneyRect, ui::CurrencySprite(ui::Currency::Diamonds));
  view._buyPrice1 = ui::Text(moneyRect, "BuyPrice").FontSize(ui::Theme::kHeadingSize).Bold().OneLine().Grow();
  view._buy = ui::PrimaryButton(moneyRect, "Buy", Term("Game/BUY"), "shopping_cart");
  // Between the two prices: a rule across the panel, broken by the word.
  const auto orRow = ui::Row(notOwned, "Or").Gap(12);
  view._or = orRow;
  ui::Shape(orRow, "LineBefore", ui::Theme::kLine).Height(1).Grow();
  ui::Caption(orRow, "OrText", Term("Pier/Or")).Muted();
  ui::Shape(orRow, "LineAfter", ui::Theme::kLine).Height(1).Grow();
  const auto metal = ui::Column(notOwned, "Metal").Gap(8);
  view._metalPanel = metal;
  const auto metalRect = ui::Row(metal, "MetalPrice").Gap(8);
  view._metalRect = metalRect;
  CurrencyIcon(metalRect, ui::Sprite::Load(kMetalPicture));
  view._metalPrice = ui::Text(metalRect, "MetalAmount").FontSize(ui::Theme::kHeadingSize).Bold().OneLine().Grow();
  view._metalButton = ui::SecondaryButton(metalRect, "PayMetal", Term("Pier/PayWithMetal"), "hardware");
  view._metalAlert = ui::Around(ui::Note(metal, "MetalLocked", Term("Pier/MetalLocked"), ui::Theme::kNegative, "lock"));

  // Owned: what it sells for, and the ways to sell and to launch it.
  const auto owned = ui::Column(panel, "Owned").Gap(10).Hidden();
  view._ownedPanel = owned;
  ui::Note(owned, "Yours", Term("Pier/Owned"), ui::Theme::kPositive, "check_circle");
  const auto sellRow = ui::Row(owned, "SellRow").Gap(8);
  ui::Text(sellRow, "SellCaption", Term("Pier/SellsFor")).Muted();
  CurrencyIcon(sellRow, ui::CurrencySprite(ui::Currency::Money));
  view._sellPrice1 = ui::Text(sellRow, "SellPrice").Bold().OneLine().Grow();
  const auto ownedButtons = ui::Row(owned, "Buttons").Gap(8);
  view._sell = ui::SecondaryButton(ownedButtons, "Sell", Term("Pier/Sell"), "sell").Grow();
  view._launch = ui::PrimaryButton(ownedButtons, "Launch", Term("Pier/Launch"), "directions_boat").Grow();

  // The balances, which the hidden HUD would otherwise show.
  const auto top = ui::Row(canvas, "TopRight").At(ui::Anchor::kTopRight, {-24, -24});
  const auto balances = ui::Row(ui::HudPill(top, "BalancePill").Padding(16, 8), "Balances").Gap(16);
  view._money = ui::Price(balances, "Money", ui::Currency::Money, 22);
  view._diamonds = ui::Price(balances, "Diamonds", ui::Currency::Diamonds, 22);
  view._metal = ui::Amount(balances, "Metal", ui::Sprite::Load(kMetalPicture), 22);

  const auto bottom = ui::Row(canvas, "BottomRight").At(ui::Anchor::kBottomRight, {-24, 24});
  const auto distance = ui::Row(ui::HudPill(bottom, "CameraPill").Padding(16, 8), "CameraRow").Width(280);
  ui::Icon(distance, "zoom_out_map");
  // The camera is an object of its own outside the canvas, so hiding the canvas does not switch it
  // off. OpenPier and ClosePier do that separately.
  Object& cameraRoot = Object::Create("PierCamera");
  view._cameraRoot = cameraRoot;
  view._camera = TuningCamera::Build(cameraRoot, distance, kMinCameraDistance, kMaxCameraDistance);
  view._camera->slider->EditStyle().grow = 1;
  view._camera->cameraDepth->Require<Camera>().farClipPlane = kFarClip;
  // Looking down at the boat from over the pier, never from under the water.
  view._camera->camera->yMinLimit = -40;
  view._camera->camera->yMaxLimit = -6;
  orbit.OnRotate.Subscribe(&*view._camera->camera, &GarageCamera::RotateCamera);
  // Being separate from the player, the camera has to be listed here to receive the player's world
  // position corrections along with the other targets.
  player._updateWorldPositionDifferenceTargets.emplace_back(cameraRoot);

  const auto buyConfirm = ui::Confirmation(canvas, "PierBuyConfirm", Term("Pier/BuyTitle"), Term("Pier/BuyText"),
                                           Term("Game/BUY"), "directions_boat");
  // The dialog has its own icons and price label, because it names the payment that was chosen
  // while the panel behind it may offer two.
  view._buyConfirm = buyConfirm.root.Hidden();
  const auto chosen = ui::Row(buyConfirm, "Chosen").Gap(8);
  view._moneyIcon2 = CurrencyIcon(chosen, ui::CurrencySprite(ui::Currency::Money));
  view._diamondIcon2 = CurrencyIcon(chosen, ui::CurrencySprite(ui::Currency::Diamonds));
  view._metalIcon = CurrencyIcon(chosen, ui::Sprite::Load(kMetalPicture));
  view._buyPrice2 = ui::Text(chosen, "ChosenPrice").FontSize(ui::Theme::kHeadingSize).Bold().OneLine();
  view._buyConfirmButton = buyConfirm.confirm;
  view._buyCancel = buyConfirm.cancel;

  const auto sellConfirm = ui::Confirmation(canvas, "PierSellConfirm", Term("Pier/SellTitle"), Term("Pier/SellText"),
                                            Term("Pier/Sell"), "sell");
  view._sellConfirm = sellConfirm.root.Hidden();
  const auto gain = ui::Row(sellConfirm, "Gain").Gap(8);
  CurrencyIcon(gain, ui::CurrencySprite(ui::Currency::Money));
  view._sellPrice2 = ui::Text(gain, "GainPrice").FontSize(ui::Theme::kHeadingSize).Bold().OneLine();
  view._sellConfirmButton = sellConfirm.confirm;
  view._sellCancel = sellConfirm.cancel;
  return view;
}

// Connects the buttons to the methods. Purchases and sales take two steps, a dialog and then the
// request, while launching acts at once.
void UI_Pier::Initialize() {
  _previous->OnClick.Subscribe(this, [this] { ShowPage(orderedIndex - 1); });
  _next->OnClick.Subscribe(this, [this] { ShowPage(orderedIndex + 1); });
  // Escape, like the close button, first cancels a purchase or a sale being confirmed.
  _close->OnClick.Subscribe(this, [this] {
    if (_buyConfirm->GetObject().IsActive() || _sellConfirm->GetObject().IsActive()) {
      _buyConfirm->SetActive(false);
      _sellConfirm->SetActive(false);
      return;
    }
    ClosePier();
  });
  _camera->slider->OnChanged.Subscribe(this, &UI_Pier::SliderDistanceChanged);
  _buy->OnClick.Subscribe(this, [this] {
    // The kind of payment is stored before the dialog appears, since confirming passes no argument
    // and Pier_Buy_Boat sends whatever was stored last.
    Buy_Boat_Set_Diamonds_Metal(0);
    _buyConfirm->SetActive(true);
  });
  _metalButton->OnClick.Subscribe(this, [this] {
    Buy_Boat_Set_Diamonds_Metal(1);
    _buyConfirm->SetActive(true);
  });
  _buyConfirmButton->OnClick.Subscribe(this, [this] {
    _buyConfirm->SetActive(false);
    Pier_Buy_Boat();
  });
  _buyCancel->OnClick.Subscribe(this, [this] { _buyConfirm->SetActive(false); });
  _sell->OnClick.Subscribe(this, [this] { _sellConfirm->SetActive(true); });
  _sellConfirmButton->OnClick.Subscribe(this, [this] {
    _sellConfirm->SetActive(false);
    Pier_Sell_Boat();
  });
  _sellCancel->OnClick.Subscribe(this, [this] { _sellConfirm->SetActive(false); });
  _launch->OnClick.Subscribe(this, &UI_Pier::SpawnBoat);
  // A change of balance can make a price affordable or not, so the buttons are judged again. While
  // closed there is nothing to refresh, and OpenPier brings the balances up to date itself.
  _player->playerUI->OnBalancesChanged.Subscribe(this, [this] {
    if (!_isOpen) return;
    UpdateBalances();
    ShowPrices();
  });
}

// The preview hangs under the pier's spawn object and not under the canvas, so it has to be
// released explicitly.
void UI_Pier::Dispose() {
  for (const Ref<ui::Button>& button : {_previous, _next}) {
    if (button) button->OnClick.Clear();
  }
  _preview.Release();
}

// Points the view at the login data without copying it. Later lists are written through the same
// pointers, so the login data sees them too and must outlive the view.
void UI_Pier::Initialize(StartParts& login) {
  _boats = &login.BoatsPlayerBuyed;
  _sellPrices = &login.BoatsPlayerSellPrices;
}

const std::vector<int>& UI_Pier::Boats() const { return *_boats; }

bool UI_Pier::Owns(int boatId) const { return std::ranges::find(*_boats, boatId) != _boats->end(); }

// Does nothing if a showroom is open already or the site lacks a camera or a spawn point, because
// the rest uses both without further checks. The page is drawn last, once the site, the camera and
// the order of boats are ready.
void UI_Pier::OpenPier(const PierSite& site) {
  if (_isOpen || !site.camera || !site.spawn) return;
  Player& player = *_player;
  _site = site;
  _isOpen = true;
  Show();
  _buyConfirm->SetActive(false);
  _sellConfirm->SetActive(false);
  _camera->GetObject().SetActive(true);
  _camera->Initialize(site.camera->Position(), site.camera->Rotation(), kCameraDistance);
  // The anchor for the preview is kept between visits to the same pier. At another pier its parent
  // differs, so a new one is made under that pier's spawn object.
  if (!_afloat || _afloat->Parent() != site.spawn.Get()) _afloat = site.spawn->CreateChild("Afloat");
  player.playerUI->DisableInterface();
  // The showroom holds the pointer and the game's keys, as the tuning garage does; the plates of other players hide.
  player.activity.Open(Activity::Pier);
  // The camera in use is remembered, so that ClosePier can enable that very one again. There may
  // be none, and both places allow for it.
  _playerCamera = player.cameraActive_Camera();
  if (_playerCamera) _playerCamera->SetEnabled(false);
  UpdateBalances();
  orderedIndex = 0;
  RebuildOrder();
  OnOrderedBoatIndexChanged();
}

// Undoes OpenPier and may be called when nothing is open. The player's camera comes back before
// the showroom's own is switched off.
void UI_Pier::ClosePier() {
  if (!_isOpen) return;
  Player& player = *_player;
  if (_playerCamera) _playerCamera->SetEnabled(true);
  _playerCamera = nullptr;
  _isOpen = false;
  _camera->GetObject().SetActive(false);
  player.playerUI->EnableInterface();
  player.activity.Close(Activity::Pier);
  _preview.Release();
  _buyConfirm->SetActive(false);
  _sellConfirm->SetActive(false);
  Hide();
}

void UI_Pier::SliderDistanceChanged(float distance) { _camera->SetDistance(distance); }

// Sets what the confirmation dialog displays for the chosen payment: 0 is the regular price and
// any other value is metal.
void UI_Pier::Buy_Boat_Set_Diamonds_Metal(int id) {
  purchaseKind = id;
  if (!_player->carController->HasCar(CurrentBoatId)) return;
  const CarSpec& spec = _player->carController->GetCarSpec(CurrentBoatId);
  if (id != 0) {
    _metalIcon->SetActive(true);
    _diamondIcon2->SetActive(false);
    _buyPrice2->SetText(StringExtencion::ToNumberString(spec.BuyPriceInMetal));
    return;
  }
  // Without a metal price the dialog still shows what ShowPrices put there, and there is nothing
  // to restore. With one, an earlier look at the metal offer may have changed the icon and the
  // amount, so the diamonds are set again.
  if (spec.BuyPriceInMetal <= 0) return;
  _diamondIcon2->SetActive(true);
  _metalIcon->SetActive(false);
  _buyPrice2->SetText(StringExtencion::ToNumberString(spec.BuyPriceInDiamonds));
}

// Sends just the boat and the kind of payment. Balances and ownership stay as they are until
// GetBuyBoatResult brings the new ones.
void UI_Pier::Pier_Buy_Boat() {
  _player->network->Send(ServerAction::BuyBoat, PacketWriteRequest().addInt(CurrentBoatId).addInt(purchaseKind));
}

void UI_Pier::Pier_Sell_Boat() {
  _player->network->Send(ServerAction::SellBoat, PacketWriteRequest().addInt(CurrentBoatId));
}

// Launches an owned boat at one of the site's launch points, picked at random. The showroom closes
// before OnBoatLaunched is called, so whoever listens finds the player's camera and interface
// restored.
void UI_Pier::SpawnBoat() {
  if (_site.launches.empty() || !Owns(CurrentBoatId)) return;
  const std::vector<Ref<Object>>& points = _site.launches;
  const Object& point = *points[Random::Range(0, static_cast<int>(points.size()))];
  _player->carAccess->SpawnBoat(point, CurrentBoatId);
  ClosePier();
  OnBoatLaunched();
}

// Builds both containers aside and then replaces the old ones whole, so boats missing from the
// message are no longer owned. If an id comes twice it is listed once and its last price counts.
void UI_Pier::ReadOwned(PacketReadRequest& packet) {
  // Count, then the boat ids with their sell prices. A boat that the catalogue lacks is left out.
  constexpr size_t kPairSize = 8;
  const int count = packet.getCount(kPairSize);
  std::vector<int> boats;
  std::map<int, int> prices;
  for (int i = 0; i < count; ++i) {
    // Both values are read before the catalogue is asked, so that a boat left out does not shift
    // the pairs after it.
    const int boat = packet.getInt();
    const int price = packet.getInt();
    if (!_player->carController->HasCar(boat)) {
      Log::Error("The pier was told of boat {}, which the catalogue lacks", boat);
      continue;
    }
    if (!prices.contains(boat)) boats.push_back(boat);
    prices[boat] = price;
  }
  *_boats = std::move(boats);
  *_sellPrices = std::move(prices);
}

void UI_Pier::SetBoats(PacketReadRequest& packet) {
  ReadOwned(packet);
  OnBoatsUpdated();
}

// Answers a purchase and a sale alike. The three balances precede the owned boats in the message
// and are read first, and the new list has to be in place before the tests below ask Owns.
void UI_Pier::GetBuyBoatResult(PacketReadRequest& packet) {
  Player& player = *_player;
  const int money = packet.getInt();
  const int diamonds = packet.getInt();
  const int metal = packet.getInt();
  ReadOwned(packet);
  player.UpdateMoney(money);
  player.UpdateDiamonds(diamonds);
  const auto& have = player.resources;
  // The message carries no other resource than metal, so the first five are passed back unchanged
  // and the new amount takes the sixth place.
  player.UpdateResources(have[0], have[1], have[2], have[3], have[4], metal);
  // A boat just sold goes from under its owner, out of the water, with whoever rode in it; the station markers go
  // with the wheel.
  if (player.IsCar() && player.carPlayer->isBoat && player.car_id == CurrentBoatId && !Owns(CurrentBoatId)) {
    player.carAccess->RemoveCurrentCar();
  }
  orderedIndex = 0;
  // A purchase or sale can add a unique boat to the pages or remove one, so old page numbers may
  // no longer fit and the view returns to the first page. If the showroom has been closed
  // meanwhile, no preview is spawned.
  RebuildOrder();
  if (_isOpen) OnOrderedBoatIndexChanged();
}

// Keeps the fixed order of _boatsOrder and leaves out unique boats that the player does not own.
// With boats 1, 2 and 3, of which 2 is unique and not owned, the pages are 1 and 3. Callers reset
// orderedIndex themselves.
void UI_Pier::RebuildOrder() {
  currentOrder.clear();
  for (int boat : _boatsOrder) {
    const bool unique = std::ranges::find(_uniqueBoats, boat) != _uniqueBoats.end();
    if (!unique || Owns(boat)) currentOrder.push_back(boat);
  }
}

void UI_Pier::ShowPage(int index) {
  orderedIndex = index;
  OnOrderedBoatIndexChanged();
}

// Draws the page at orderedIndex: the name, the preview, the figures and the prices. It needs the
// site and the anchor that OpenPier sets up.
void UI_Pier::OnOrderedBoatIndexChanged() {
  const int count = static_cast<int>(currentOrder.size());
  // The arrows are set before the early returns, so a boat that the catalogue lacks does not stop
  // the player from paging past it.
  _previous->SetInteractable(orderedIndex > 0 && count > 0);
  _next->SetInteractable(orderedIndex < count - 1 && count > 0);
  if (count == 0) return;
  orderedIndex = std::clamp(orderedIndex, 0, count - 1);
  CurrentBoatId = currentOrder[orderedIndex];
  CarController& cars = *_player->carController;
  if (!cars.HasCar(CurrentBoatId))
    return Log::Error("The pier shows boat {}, which the catalogue lacks", CurrentBoatId);
  const CarSpec& spec = cars.GetCarSpec(CurrentBoatId);
  _name->SetText(Literal(spec.Name));
  _counter->SetText(Format("{0} / {1}", orderedIndex + 1, count));

  // The previous boat goes before the new one is spawned, so two previews never share the anchor.
  _preview.Release();
  const Vec3 spot = _site.spawn->Position();
  // The height is that of the waves at the spawn point plus a fixed offset; the spawn object's own
  // height serves just for looking up the wave.
  _afloat->SetPose({spot.x, GetWaves::GetWaveHeight(spot) + kAfloat, spot.z}, _site.spawn->Rotation());
  CarPlayer& boat = _preview.Spawn(cars, CurrentBoatId, TuningData(), *_afloat);
  boat.type_car = cars.GetTypeCar(CurrentBoatId);

  const bool owned = Owns(CurrentBoatId);
  _ownedPanel->SetActive(owned);
  _notOwnedPanel->SetActive(!owned);
  const auto price = _sellPrices->find(CurrentBoatId);
  // An owned list without a price for this boat gives 0, which is also what a boat not owned gets
  // in its hidden labels.
  const std::string sell = StringExtencion::ToNumberString(price == _sellPrices->end() ? 0 : price->second);
  _sellPrice1->SetText(sell);
  _sellPrice2->SetText(sell);

  // The driving figures come from the spawned boat and not from the catalogue entry, so they can
  // be read just after the preview exists.
  const Korvel_VehicleController& car = *boat.CarControllerKorvel;
  _info->SetParams(static_cast<int>(car.boat_stat_max_speed), static_cast<int>(car.boat_stat_power),
                   static_cast<int>(car.boat_stat_fuel_minutes), std::trunc(car.rigid->Mass()),
                   UI_PanelCarInfo::Drive::None, spec.Places, "",
                   WarehouseCargoData::BuiltIn().GetCarWeight(CurrentBoatId), spec.ExpForBuy);
  ShowPrices();
}

// Picks the currency by the first positive price, money before diamonds, and offers metal as a
// second way beside diamonds. A boat at 0 money, 300 diamonds and 50 metal shows both prices with
// the divider, and each button depends on its own balance.
void UI_Pier::ShowPrices() {
  if (!_player->carController->HasCar(CurrentBoatId)) return;
  const Player& player = *_player;
  const CarSpec& spec = player.carController->GetCarSpec(CurrentBoatId);
  int price = 0;
  const auto show = [](const Ref<ui::Element>& element, bool on) { element->SetActive(on); };
  _or->SetActive(false);
  if (spec.BuyPrice > 0) {
    for (const auto* icon : {&_moneyIcon1, &_moneyIcon2}) show(*icon, true);
    for (const auto* icon : {&_diamondIcon1, &_diamondIcon2, &_metalIcon}) show(*icon, false);
    show(_metalPanel, false);
    price = spec.BuyPrice;
    _buy->SetInteractable(player.money >= price);
  } else if (spec.BuyPriceInDiamonds > 0) {
    for (const auto* icon : {&_moneyIcon1, &_moneyIcon2, &_metalIcon}) show(*icon, false);
    for (const auto* icon : {&_diamondIcon1, &_diamondIcon2}) show(*icon, true);
    price = spec.BuyPriceInDiamonds;
    const bool withMetal = spec.BuyPriceInMetal > 0;
    show(_metalPanel, withMetal);
    _or->SetActive(withMetal);
    if (withMetal) {
      _metalPrice->SetText(StringExtencion::ToNumberString(spec.BuyPriceInMetal));
      // An unset callback counts as locked: the note appears and the metal button stays off,
      // however much metal the player has.
      const bool built = isMetalUnlocked && isMetalUnlocked();
      show(_metalAlert, !built);
      const int metal = player.resources[static_cast<size_t>(ResourceType::Metal)];
      _metalButton->SetInteractable(built && metal >= spec.BuyPriceInMetal);
    }
    _buy->SetInteractable(player.diamonds >= price);
  }
  // The dialog's label gets the regular price as well, which is what Buy_Boat_Set_Diamonds_Metal
  // relies on for boats without a metal price.
  _buyPrice1->SetText(StringExtencion::ToNumberString(price));
  _buyPrice2->SetText(StringExtencion::ToNumberString(price));
}

void UI_Pier::UpdateBalances() {
  const Player& player = *_player;
  _money->SetText(StringExtencion::ToNumberString(player.money));
  _diamonds->SetText(StringExtencion::ToNumberString(player.diamonds));
  _metal->SetText(StringExtencion::ToNumberString(player.resources[static_cast<size_t>(ResourceType::Metal)]));
}

}  // namespace Velmora
