/*
 * Takes the player's car from a zone in the street into the tuning workshop, lets lots be browsed
 * and tried on there, and puts the car back outside. The zone arms a flag, the frame update turns
 * it into a prompt, and the prompt starts a routine that loads the interior, then subscribes to
 * the tuning controller and asks for lots. Panels then lie on a stack with only the top one shown,
 * and Back walks down it until leaving. Clicks fill one shared pick, from which the buy button,
 * the confirmation and the purchase request all work. The controller's success or failure event
 * then refreshes the open panels.
 */
#include "tuning/ui/ui_tuning.h"

#include <algorithm>

#include "characters/on_foot/third_person_camera_my.h"
#include "engine/core/format.h"
#include "engine/core/routine.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "jobs/work.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemies.h"
#include "places/interiors/interior_changer.h"
#include "places/interiors/interior_loader.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/delivery_task_state.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "tuning/car_rental.h"
#include "tuning/tuning_controller.h"
#include "tuning/tuning_extensions.h"
#include "tuning/ui/tuning_collectibles_view.h"
#include "tuning/ui/tuning_color_picker.h"
#include "tuning/ui/tuning_lots_view.h"
#include "tuning/ui/tuning_menu_view.h"
#include "uikit/action_button.h"
#include "vehicles/base/car_base.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/car_data.h"
#include "vehicles/display/garage_camera.h"
#include "vehicles/display/tuning_camera.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

using enum TuningType;
using Tab = TuningTabType;

constexpr float kPanelWidth = 440;

// Relies on the four body paint tabs standing side by side in the enum, from PaintBodyRegular to
// PaintBodyMatteChameleon. A tab inserted between them would be taken for paint as well.
bool IsPaintTab(Tab tab) { return tab >= Tab::PaintBodyRegular && tab <= Tab::PaintBodyMatteChameleon; }
// Counts from PaintBody, the branch just before the paints, so the types start at 1:
// PaintBodyRegular gives 1 and PaintBodyMatteChameleon gives 4. The result serves both as the
// CarPaint lot's id and as the CarColorType, so the enum's order must hold.
int ColorTypeOf(Tab tab) { return static_cast<int>(tab) - static_cast<int>(Tab::PaintBody); }

}  // namespace

// Only creates the widgets; their events are connected in Initialize. The menus, lots, colours,
// slider and collectibles are all built into the one column, where PushPopup and Back show them in
// turn.
UI_Tuning& UI_Tuning::Build(Player& player) {
  const auto canvas = ui::ScreenCanvas("Tuning", ui::Order::kPhone - 1).Hidden();
  auto& view = canvas.Add<UI_Tuning>();
  view.player = player;
  view._canvas = canvas;
  // Behind the panels: a drag anywhere else turns the camera round the car.
  auto& orbit = ui::Stack(canvas, "Orbit").Cover().Add<ThirdPersonCamera_My>();

  const auto panel = ui::Card(canvas).Named("TuningPanel").Width(kPanelWidth);
  panel.Anchors({0, 0}, {0, 1}, {.left = 24, .top = 24, .bottom = 24}).Pivot({0, 0.5f});
  const auto header = ui::Row(panel, "Header");
  view._back = ui::IconButton(header, "Back", "arrow_back");
  AddShortcut(*view._back, Key::Escape)._workWithCursorNoLoked = true;
  view._panelTitle = ui::Title(header, "Title", Term("Tuning/Title")).Grow();
  const auto panels = ui::Column(panel, "Panels").Grow();
  view.mainMenu = TuningMenuView::Build(panels, "MainMenu");
  view.subMenu = TuningMenuView::Build(panels, "SubMenu");
  view.lotsView = TuningLotsView::Build(panels);
  view.colorPicker = TuningColorPicker::Build(panels);
  view.slider = TuningVerticalSliderView::Build(panels);
  view.collectiblesView = TuningCollectiblesView::Build(panels);
  ui::EmptyState(panels, "hourglass_top", Term("Tuning/Loading")).Named("Waiting");

  const auto top = ui::Row(canvas, "TopRight").Gap(12).At(ui::Anchor::kTopRight, {-24, -24});
  view._reward = ui::SecondaryButton(top, "Reward", Term("Tuning/Install"), "redeem").Hidden();
  view._balance = TuningBalanceView::Build(ui::HudPill(top, "BalancePill").Padding(16, 8));

  const auto bottom = ui::Column(canvas, "BottomRight").Gap(12).At(ui::Anchor::kBottomRight, {-24, 24});
  bottom.Across(ui::Align::End);
  const auto distance = ui::Row(ui::HudPill(bottom, "CameraPill").Padding(16, 8), "CameraRow").Width(280);
  ui::Icon(distance, "zoom_out_map");
  Object& cameraRoot = Object::Create("TuningGarageCamera");
  view._cameraRoot = cameraRoot;
  view._camera = TuningCamera::Build(cameraRoot, distance);
  view._camera->slider->EditStyle().grow = 1;
  orbit.OnRotate.Subscribe(&*view._camera->camera, &GarageCamera::RotateCamera);
  player._updateWorldPositionDifferenceTargets.emplace_back(cameraRoot);
  view.buyButton = TuningBuyButton::Build(bottom);

  view.confirmView = TuningConfirmView::Build(canvas);

  // The zone offers the garage only to a car that has all but stopped in it; a driver who rolls through is told so
  // above the scene, where the eyes are.
  const auto stop = ui::HudPill(player.playerUI->hud.notices, "TuningStop").Gap(8);
  ui::Icon(stop, "front_hand");
  ui::Text(stop, "Text", Term("Tuning/StopHere")).Bold().OneLine();
  // The notice hangs in the player's HUD rather than on this canvas, because it must appear while
  // the garage's own canvas is still hidden.
  view._stopNotice = stop.Hidden();
  return view;
}

// Needs the player's tuning controller to exist already, as the raw pointer is fetched once and
// kept. The controller's own events are not subscribed here but on each visit, in OpenTuning.
void UI_Tuning::Initialize() {
  tuningController = player->TuningController.get();
  _back->OnClick.Subscribe(this, &UI_Tuning::Back);
  _reward->OnClick.Subscribe(this, &UI_Tuning::OnTakeBodyReward);
  mainMenu->Clicked.Subscribe(this, &UI_Tuning::OnMenuClicked);
  subMenu->Clicked.Subscribe(this, &UI_Tuning::OnMenuClicked);
  lotsView->Clicked.Subscribe(this, &UI_Tuning::OnLotClicked);
  collectiblesView->Clicked.Subscribe(this, &UI_Tuning::OnCollectibleClicked);
  slider->OnValueChanged.Subscribe(this, &UI_Tuning::OnSliderChanged);
  buyButton->BuyRequested.Subscribe(this, &UI_Tuning::OnBuyRequested);
  buyButton->ToggleRequested.Subscribe(this, &UI_Tuning::OnToggleRequested);
  confirmView->Confirmed.Subscribe(this, &UI_Tuning::OnConfirmed);
  colorPicker->Picked.Subscribe(this, &UI_Tuning::OnColorPicked);
  colorPicker->Initialize();
  slider->Initialize();
  confirmView->Initialize();
  // Tied to the player's update, so the zone is watched while this screen is closed, which is when
  // the prompt is needed.
  player->OnUpdate.Subscribe(this, &UI_Tuning::WatchZone);
  player->playerUI->OnBalancesChanged.Subscribe(this, [this] {
    SetMoneys(player->money);
    SetDiamonds(player->diamonds);
  });
}

void UI_Tuning::Dispose() {}

void UI_Tuning::SetMoneys(int money) { _balance->SetMoneys(money); }
void UI_Tuning::SetDiamonds(int diamonds) { _balance->SetDiamonds(diamonds); }

// Zone and prompt.

void UI_Tuning::Tuning_OnTriggerEnter(Work& work) {
  // Arms the zone only for a car that may be tuned: not a boat, not rented, not at work or on a
  // delivery, and available to the player. The site is stored before the flag is raised, since
  // TuningENTER refuses to run without it.
  const Player& own = *player;
  if (!own.car_Korvel) return;
  if (own.car_Korvel->isBoat) {
    isTuning = false;
    return;
  }
  const bool rented = own.playerUI->carRental && own.playerUI->carRental->isRentalCar;
  if (rented || own.isWork || IsDeliveryTaskLaunched(own) || !own.carAccess->IsCurrentCarAvailable()) return;
  tuningWork = work;
  isTuning = true;
}

void UI_Tuning::Tuning_OnTriggerExit() {
  // The site itself stays in tuningWork, since CloseTuning still needs its exit position.
  isTuning = false;
  _stopNotice->SetActive(false);
  player->playerUI->_actionButton->Hide();
}

// The prompt waits until the car in the zone has almost stopped.
void UI_Tuning::WatchZone() {
  // At exactly 5 km/h the car still counts as rolling and the notice shows; at 4.9 the notice goes
  // and the prompt comes in the same call.
  const bool rolling =
      isTuning && !player->activity.Is(Activity::TuningGarage) && player->InCar() && player->speed >= kEnterSpeed;
  // Runs on every update, so the widget is touched only when its state has to change.
  if (_stopNotice->GetObject().IsActive() != rolling) _stopNotice->SetActive(rolling);
  if (!isTuning || !player->InCar() || player->speed >= kEnterSpeed) return;
  TuningEnterOpenWindow();
  // Lowering the flag makes the prompt a one-time offer per entry: the button is not shown again
  // each frame, and the zone has to be entered anew to arm it.
  isTuning = false;
}

void UI_Tuning::TuningEnterOpenWindow() {
  // Keeps the enter prompt from appearing inside the garage.
  if (player->activity.Is(Activity::TuningGarage)) return;
  player->playerUI->_actionButton->Show([this] { TuningENTER(); }, Term("Tuning/Enter"), "build");
}

void UI_Tuning::TuningENTER() {
  // The button can be pressed some time after it was shown, so the conditions are checked again:
  // not in the garage yet, a known site, and a car to bring in.
  if (player->activity.Is(Activity::TuningGarage) || !tuningWork || !player->carPlayer) return;
  player->playerUI->_actionButton->Hide();
  // The workshop's menus hold the pointer, as the phone does: the game's keys, Enter for the chat among them, wait.
  player->activity.Open(Activity::TuningGarage);
  Show();
  StartRoutine(OpenTuning());
  // The camera in use is remembered so that TuningClose can switch the same one back on.
  openMobileCamera = player->cameraActive_Camera();
  if (openMobileCamera) openMobileCamera->SetEnabled(false);
}

// Runs over several frames, because the interior loads in the background. Closing the garage in
// the meantime stops it through StopRoutines, so each thing changed before the wait has to be
// undone by CloseTuning even if the lines after the wait never ran.
Routine UI_Tuning::OpenTuning() {
  car = player->carPlayer;
  carType = player->carController->GetTypeCar(player->car_id);
  isElectric = car->CarControllerKorvel->IsElectricCar;
  const Work& site = *tuningWork;
  _camera->GetObject().SetActive(true);
  _camera->Initialize(site.pier_camera_pos->Position(), site.pier_camera_pos->Rotation());
  if (player->enemies) player->enemies->DespawnAllRemotePlayersAndCars();
  player->playerUI->DisableInterface();

  // Control and engine go off before loading starts, so the car can't be driven while it waits.
  // CloseTuning gives both back.
  car->CarControllerKorvel->canControl = false;
  car->CarControllerKorvel->SetEngine(false);
  InteriorLoader& interior = player->_interiorChanger->GetInteriorLoader();
  interior.Load(InteriorName);
  // The car waits above ground until the floor that it will stand on has arrived.
  player->rigid->SetKinematic(true);
  while (interior.IsLoading()) co_await NextFrame();
  player->rigid->SetKinematic(false);
  // Placed only after the body is released, so the car settles on the loaded floor from the site's
  // indoor position.
  PlaceCar(site.pier_spawn_pos->Position(), site.pier_spawn_pos->Rotation());

  colorPicker->SetCar(*car);
  colorPicker->AssignStartColors();
  // Nothing from an earlier visit may remain: an old stack entry would send Back to a stale panel,
  // and an old pick would bring up the buy button.
  popups.clear();
  picked.reset();
  // Subscribed before RequestLots, so that an answer can't arrive unheard. CloseTuning removes all
  // three subscriptions; without that, each further visit would add another set.
  tuningController->LotsChanged.Subscribe(this, &UI_Tuning::OnLotsChanged);
  tuningController->PurchaseSuccess.Subscribe(this, &UI_Tuning::OnPurchaseSuccess);
  tuningController->PurchaseFailed.Subscribe(this, &UI_Tuning::OnPurchaseFailed);
  tuningController->RequestLots();
  // OnBalancesChanged reports only changes, so the current balances are written in by hand on
  // opening.
  SetMoneys(player->money);
  SetDiamonds(player->diamonds);
  UpdateBuyButton();
}

void UI_Tuning::PlaceCar(Vec3 position, Quat rotation) {
  // Both velocities are cleared first, or the car would carry its old motion into the new place.
  player->rigid->SetVelocity({});
  player->rigid->SetAngularVelocity({});
  car->TeleportFix();
  car->GetObject().SetPose(position, rotation);
}

// The player's way out, reached from Back. It restores what TuningENTER changed, the camera and
// the activity, and leaves the rest to CloseTuning.
void UI_Tuning::TuningClose() {
  player->network->ads->ShowInterstitialAd(InterstitialType::CloseTuning);
  if (openMobileCamera) openMobileCamera->SetEnabled(true);
  player->activity.Close(Activity::TuningGarage);
  CloseTuning();
}

void UI_Tuning::CloseTuning() {
  // Has to come first: an OpenTuning still waiting for the interior would otherwise go on later,
  // move the car into the workshop and subscribe again.
  StopRoutines();
  player->playerUI->EnableInterface();
  if (car && tuningWork) {
    // The way out uses a different point from the way in: pier_spawn_pos_star here, pier_spawn_pos
    // in OpenTuning.
    PlaceCar(tuningWork->pier_spawn_pos_star->Position(), tuningWork->pier_spawn_pos_star->Rotation());
    car->CarControllerKorvel->canControl = true;
    car->CarControllerKorvel->StartEngine(true);
  }
  // Needed when the garage is left while the interior is still loading, since OpenTuning then
  // never reached its own release and the car would stay frozen.
  if (player->rigid) player->rigid->SetKinematic(false);
  _camera->GetObject().SetActive(false);
  player->_interiorChanger->GetInteriorLoader().Unload();
  tuningController->LotsChanged.Unsubscribe(this);
  tuningController->PurchaseSuccess.Unsubscribe(this);
  tuningController->PurchaseFailed.Unsubscribe(this);
  for (const Ref<Popup>& popup : popups) popup->Hide();
  popups.clear();
  confirmView->HideBackground();
  Hide();
}

// Lots and menus.

void UI_Tuning::OnLotsChanged() {
  // The arrival of the lots is what opens the main menu. The tree has to be in place first, as
  // both the menu and later lookups by tab read it.
  tabTree = TuningTabUtility::BuildTabTree();
  slider->CurrentLot.reset();
  RebuildMenu(*mainMenu, tabTree);
  subMenuHistory.clear();
  PushPopup(*mainMenu);
}

void UI_Tuning::RebuildMenu(TuningMenuView& menu, const std::vector<TuningTabNode>& nodes) {
  menu.Clear();
  for (const TuningTabNode& node : nodes) menu.Add(node.TabType, isElectric, NodeHasData(node));
}

bool UI_Tuning::NodeHasData(const TuningTabNode& node) const {
  // A branch has data as soon as one node below it has, however deep, so a branch whose leaves are
  // all empty is reported as empty.
  if (!node.IsLeaf())
    return std::ranges::any_of(node.Children, [this](const auto& child) { return NodeHasData(child); });
  // The cases that break only add a condition and still go on to the type check at the end; those
  // that return replace it. Electronics has no type to check, and a paint tab needs the lot of its
  // own paint: PaintBodyMatte asks for CarPaint lot 2, not just for any paint.
  switch (node.TabType) {
    case Tab::BodykitSpoiler:
      if (!car->Base().HasTuningSpoiler()) return false;
      break;
    case Tab::Electronics: return tuningController->HasElectronics();
    case Tab::PaintRims:
      if (car->Base().IsDefaultWheel()) return false;
      break;
    default:
      if (IsPaintTab(node.TabType)) return tuningController->GetLot(CarPaint, ColorTypeOf(node.TabType)) != nullptr;
      break;
  }
  return node.TuningType && tuningController->HasType(*node.TuningType);
}

// Keeps one panel visible: the former top is hidden but stays on the stack for Back. The same
// panel may lie on it more than once, as the submenu does when a branch opens inside a branch. The
// loading placeholder goes with the first push.
void UI_Tuning::PushPopup(Popup& popup) {
  if (!popups.empty() && popups.back()) popups.back()->Hide();
  popup.Show();
  popups.emplace_back(popup);
  GetObject().FindDescendant("Waiting")->SetActive(false);
}

void UI_Tuning::OnMenuClicked(TuningTabType tabType) {
  const TuningTabNode* node = TuningTabUtility::FindNode(tabTree, tabType);
  if (!node) return;
  if (node->IsLeaf()) return OpenLeaf(*node);
  // One submenu panel serves all levels, so the branch shown until now is saved before it is
  // overwritten. Opening branch A and then B inside it leaves the stack as main, sub, sub, and the
  // history as a leftover first entry followed by A.
  subMenuHistory.push_back(subMenuParentTabType);
  subMenuParentTabType = tabType;
  RebuildMenu(*subMenu, node->Children);
  PushPopup(*subMenu);
}

// Leaves that open the lots list break out of the switch to the title line at the end; the others
// return, since that title belongs to the lots list alone.
void UI_Tuning::OpenLeaf(const TuningTabNode& node) {
  if (IsPaintTab(node.TabType)) return ShowCarPaint(CarColorType{ColorTypeOf(node.TabType)});
  switch (node.TabType) {
    case Tab::Electronics: ShowElectronics(); break;
    case Tab::PaintRims: return ShowRimsColor();
    case Tab::Tint: return ShowWindowsColor();
    case Tab::Rims:
    case Tab::BodykitBody:
    case Tab::BodykitSpoiler: return ShowCollectibles(*node.TuningType);
    case Tab::Suspension: return ShowVerticalSlider(Suspension);
    default:
      if (!node.TuningType) return;
      ShowUpgrades(*node.TuningType);
  }
  lotsView->SetTitle(TuningLocalization::GetTabHeader(node.TabType, isElectric));
}

void UI_Tuning::ShowUpgrades(TuningType tuningType) { ShowLots(tuningController->GetLots(tuningType), tuningType); }

// The electronics list can mix several tuning types, so ABS is passed merely to choose the info
// text for the whole list.
void UI_Tuning::ShowElectronics() { ShowLots(tuningController->GetElectronics(), ABS); }

void UI_Tuning::ShowCarPaint(CarColorType colorType) {
  // Without a lot the picker still opens, with no pick and therefore no buy button. Rims and
  // windows differ: they don't open at all without a lot.
  const TuningLot* lot = tuningController->GetLot(CarPaint, static_cast<int>(colorType));
  ShowColorPicker(lot ? std::optional(*lot) : std::nullopt, CarPaint, colorType, CarColorPart::Body);
}

void UI_Tuning::ShowRimsColor() {
  if (const TuningLot* lot = tuningController->GetLot(RimsColor)) {
    ShowColorPicker(*lot, RimsColor, CarColorType::Regular, CarColorPart::Rims);
  }
}

void UI_Tuning::ShowWindowsColor() {
  if (const TuningLot* lot = tuningController->GetLot(WindowsColor)) {
    ShowColorPicker(*lot, WindowsColor, CarColorType::Regular, CarColorPart::Windows);
  }
}

void UI_Tuning::ShowLots(std::vector<TuningLot> lots, TuningType infoType) {
  lotsView->Clear();
  PushPopup(*lotsView);
  // The list was passed by value, so sorting leaves the caller's lots alone. Being stable, the
  // sort keeps lots with equal ids, possible among mixed types, in the order they came.
  std::ranges::stable_sort(lots, {}, &TuningLot::TuningId);
  for (const TuningLot& lot : lots) {
    TuningLotView& row = lotsView->Add(lot.TuningType, lot.TuningId);
    row.SetName(TuningLocalization::GetTuningName(CarData::BuiltIn().Levels, carType, lot.TuningType, lot.TuningId,
                                                  isElectric));
    UpdateLot(row);
  }
  std::string info;
  if (TuningLocalization::TryGetInfo(infoType, isElectric, info)) lotsView->SetInfo(info);
}

void UI_Tuning::UpdateLot(TuningLotView& view) {
  // Works out a row's whole state from the controller, the car and the pick, so it can be called
  // again after any of them changes.
  const TuningLot* lot = tuningController->GetLot(view.tuningType, view.tuningId);
  if (!lot) return;
  const int current = TuningExtensions::GetCurrentTuningId(*car, view.tuningType);
  const bool isMusic = view.tuningType == Music;
  // Owning any higher music level includes level 1. With a current level of 3, rows 1 and 3 show
  // as installed, and row 2 still shows its price.
  const bool installed = view.tuningId == current || (isMusic && view.tuningId == 1 && current > 0);
  installed ? view.Bought() : view.NotBought(lot->PriceType, lot->Price);
  const bool isAssist = TuningUtility::IsToggle(view.tuningType);
  // For a toggle the current value has three meanings: below 0 it is not owned, 0 is owned but
  // off, 1 or more is on.
  if (isAssist && current >= 0) current >= 1 ? view.On() : view.Off();
  const bool isPicked = picked && picked->TuningType == view.tuningType && picked->TuningId == view.tuningId;
  // An installed row is closed to clicks unless it is a toggle, which must stay clickable to be
  // switched. Music levels from 2 up wait for the first: at a current level of 0, row 2 is blocked
  // and row 1 is open.
  view.SetInteractable(!(isPicked || (installed && !isAssist) || (isMusic && view.tuningId >= 2 && current <= 0)));
  view.SetPicked(isPicked);
}

void UI_Tuning::UpdateLots() {
  for (const Ref<TuningLotView>& row : lotsView->Rows()) {
    if (row) UpdateLot(*row);
  }
}

void UI_Tuning::ShowColorPicker(std::optional<TuningLot> lot, TuningType type, CarColorType colorType,
                                CarColorPart part) {
  picked = lot;
  PushPopup(*colorPicker);
  colorPicker->Initialize(type, colorType, part);
  UpdateBuyButton();
  // Must follow UpdateBuyButton, which enables the button whenever the picker is open. It stays
  // disabled until OnColorPicked reports a choice.
  buyButton->SetInteractable(false);
}

void UI_Tuning::ShowCollectibles(TuningType tuningType) {
  std::vector<TuningLot> lots = tuningController->GetLots(tuningType);
  std::ranges::stable_sort(lots, {}, &TuningLot::TuningId);
  collectiblesView->Clear();
  PushPopup(*collectiblesView);
  const int current = TuningExtensions::GetCurrentTuningId(*car, tuningType);
  collectiblesView->SetCurrentLot(tuningType, current);
  const auto add = [&](const TuningLot& lot, const ICollectible* part, bool isDefault) {
    TuningCollectibleView& tile = collectiblesView->Add(tuningType, lot.TuningId);
    // A part counts as owned when the controller says so or when it is a collectible that costs
    // nothing.
    const bool bought = tuningController->CollectibleIsBought(tuningType, lot.TuningId) ||
                        (TuningUtility::IsCollectible(lot.TuningType) && lot.Price == 0);
    tile.SetInfo(part, bought, lot.TuningId == current, isDefault,
                 tuningController->HasRewardCollectible(tuningType, lot.TuningId));
  };
  // The car's own part has no lot to rely on, so one is made up with id -1 and price 0. Elsewhere
  // too, -1 is the id that puts the default part back.
  add({tuningType, -1, PriceType::Moneys, 0}, car->Base().GetDefaultCollectible(tuningType), true);
  // The model's own part is the first tile already, whatever id the catalogue gives it.
  for (const TuningLot& lot : lots) {
    // Lots for which this model has no part are skipped, so the catalogue may list more than the
    // car can wear.
    const ICollectible* part = car->Base().GetCollectible(tuningType, lot.TuningId);
    if (part && !car->Base().IsDefaultCollectible(tuningType, lot.TuningId)) add(lot, part, false);
  }
}

void UI_Tuning::UpdateCollectibles() {
  for (const Ref<TuningCollectibleView>& tile : collectiblesView->Tiles()) {
    const TuningType type = tile->tuningType;
    const int id = tile->tuningId;
    const TuningLot* lot = tuningController->GetLot(type, id);
    const bool bought = tuningController->CollectibleIsBought(type, id) || (lot && lot->Price == 0);
    const int current = TuningExtensions::GetCurrentTuningId(*car, type);
    // A part merely tried on is not marked as current, because the mark requires it to be bought
    // as well.
    tile->SetInfo(car->Base().GetCollectible(type, id), bought, bought && id == current,
                  car->Base().IsDefaultCollectible(type, id), tuningController->HasRewardCollectible(type, id));
  }
}

void UI_Tuning::ShowVerticalSlider(TuningType tuningType) {
  const TuningLot* lot = tuningController->GetLot(tuningType);
  if (!lot) return;
  PushPopup(*slider);
  const auto [minimum, maximum] = car->Base().GetSuspensionMinMaxIds();
  // Suspension has a single lot whose id stands for the height, so a copy gets the car's present
  // height and the limits come from the car.
  TuningLot current = *lot;
  current.TuningId = car->Base().CurrentSuspension();
  slider->SetValue(current, minimum, maximum);
}

// Choosing.

void UI_Tuning::OnLotClicked(TuningType tuningType, int tuningId) {
  const TuningLot* lot = tuningController->GetLot(tuningType, tuningId);
  picked = lot ? std::optional(*lot) : std::nullopt;
  UpdateLots();
  UpdateBuyButton();
}

void UI_Tuning::OnCollectibleClicked(TuningType tuningType, int tuningId) {
  const TuningLot* lot = tuningController->GetLot(tuningType, tuningId);
  picked = lot ? std::optional(*lot) : std::nullopt;
  const bool isDefault = car->Base().IsDefaultCollectible(tuningType, tuningId);
  if (tuningController->CollectibleIsBought(tuningType, tuningId)) {
    // An owned part needs no buying: the switch is requested at once, with -1 for the default
    // part.
    tuningController->SwitchCarCollectible(tuningType, isDefault ? -1 : tuningId);
    return;
  }
  car->TeleportFix();
  // Only a try-on: the part goes on the car before it is paid for, and Back puts the recorded one
  // on again.
  car->Base().SetCollectible(tuningType, isDefault ? -1 : tuningId);
  // A free part skips the confirmation dialog and goes straight to the purchase step.
  if (picked && TuningUtility::IsCollectible(picked->TuningType) && picked->Price == 0) {
    buyButton->SetActive(false);
    _reward->GetObject().SetActive(false);
    OnConfirmed();
    return;
  }
  UpdateBuyButton();
}

void UI_Tuning::OnSliderChanged(TuningType tuningType, int tuningId) {
  const TuningLot* lot = tuningController->GetLot(tuningType);
  picked = lot ? std::optional(*lot) : std::nullopt;
  // The lot is looked up by type alone, so the chosen height is written into the copy. It is this
  // id that OnConfirmed passes to BuyCarSuspension.
  if (picked) picked->TuningId = tuningId;
  UpdateBuyButton();
  car->Base().SetSuspension(tuningId);
}

void UI_Tuning::OnColorPicked() { buyButton->SetInteractable(true); }

void UI_Tuning::UpdateBuyButton() {
  buyButton->SetActive(picked.has_value());
  // The reward button is for bodies only, and only while the picked one is not owned and a reward
  // for it is waiting.
  const bool offerReward = picked && picked->TuningType == Body &&
                           !tuningController->CollectibleIsBought(Body, picked->TuningId) &&
                           tuningController->HasRewardCollectible(Body, picked->TuningId);
  _reward->GetObject().SetActive(offerReward);
  if (offerReward) _reward->SetInteractable(true);
  if (!picked) return;
  const TuningType type = picked->TuningType;
  const int id = picked->TuningId;
  // An owned or free collectible has nothing to sell, so the button shown above is hidden again.
  if (TuningUtility::IsCollectible(type) && (tuningController->CollectibleIsBought(type, id) || picked->Price == 0)) {
    buyButton->SetActive(false);
    return;
  }
  if (const TuningLot* toggle = tuningController->GetToggle(type)) {
    const int current = TuningExtensions::GetCurrentTuningId(*car, type);
    // A toggle not owned yet shows its price. Once owned, the button switches it instead: Toggle
    // gets true when it is off (0) and false when it is on.
    if (current < 0) {
      ShowPrice(toggle->PriceType, toggle->Price);
    } else {
      buyButton->Toggle(current == 0);
    }
  } else {
    // Each lookup covers one kind of lot, and the first hit gives the price. GetIdIsValue takes no
    // id, because for such a type the id is a chosen value, like the ride height, and not a lot of
    // its own.
    const TuningLot* lot = tuningController->GetUpgrade(type, id);
    if (!lot) lot = tuningController->GetColor(type, id);
    if (!lot) lot = tuningController->GetMusic(type, id);
    if (!lot) lot = tuningController->GetIdIsValue(type);
    if (!lot) lot = tuningController->GetCollectible(type, id);
    if (lot) ShowPrice(lot->PriceType, lot->Price);
  }
  // With the picker open the button ends up enabled whatever the price check did, so a caller that
  // wants it disabled has to do so after this call, as ShowColorPicker and OnPurchaseSuccess do.
  if (colorPicker->IsActive()) buyButton->SetInteractable(true);
}

void UI_Tuning::ShowPrice(PriceType priceType, int price) {
  if (player->HasCurrency(priceType, price)) {
    buyButton->EnoughCurrency(priceType, price);
    buyButton->SetInteractable(true);
  } else {
    buyButton->NotEnoughCurrency(priceType, price);
  }
}

// Buying.

void UI_Tuning::OnBuyRequested() {
  // A reward dialog that was cancelled leaves the flag set; without this line the next purchase
  // would be handled as a reward.
  installReward = false;
  if (picked) confirmView->Show(picked->PriceType, picked->Price);
}

void UI_Tuning::OnTakeBodyReward() {
  if (!picked || picked->TuningType != Body || !tuningController->HasRewardCollectible(Body, picked->TuningId)) return;
  // Purchases and rewards share one dialog and one Confirmed event, and this flag tells
  // OnConfirmed which of them was asked.
  installReward = true;
  confirmView->ShowWithDescription(Format(Translate("Tuning/InstallFromWaitingListConfirm"),
                                          tuningController->CountRewardCollectibles(Body, picked->TuningId)),
                                   "Tuning/Install");
}

void UI_Tuning::OnToggleRequested(bool toggle) {
  // Switching an owned toggle costs nothing, so it goes out without a confirmation.
  if (picked) tuningController->SwitchCarToggle(picked->TuningType, toggle);
}

void UI_Tuning::OnConfirmed() {
  if (!picked) return;
  const TuningType type = picked->TuningType;
  const int id = picked->TuningId;
  // Reads the flag and clears it in one step, so one confirmation uses it up.
  if (std::exchange(installReward, false)) {
    // Checked again, since the body may have been bought or the reward used up while the dialog
    // was open. If so, no request goes out and the dialog is closed here, as no answer would come
    // to close it.
    if (type == Body && !tuningController->CollectibleIsBought(Body, id) &&
        tuningController->HasRewardCollectible(Body, id)) {
      // Disabled while the request is under way, so that the reward can't be asked for twice.
      _reward->SetInteractable(false);
      tuningController->TakeCarBodyReward(id);
    } else {
      confirmView->HideBackground();
    }
    return;
  }
  if (TuningUtility::IsUpgrade(type)) {
    tuningController->BuyCarTuning(type, id);
  } else if (type == CarPaint) {
    tuningController->BuyCarPaint(id);
  } else if (type == WindowsColor) {
    tuningController->BuyCarWindowTinting();
  } else if (type == RimsColor) {
    tuningController->BuyCarRimsColor();
  } else if (TuningUtility::IsToggle(type)) {
    tuningController->BuyCarToggleTuning(type, id);
  } else if (type == Wheels) {
    // Wheels are sent together with their base colour as a string, unlike the other parts, which
    // are sent by id alone.
    tuningController->BuyCarWheels(id, ColorExtensions::ToRimsString(car->Base().GetWheelBaseColor(id)));
  } else if (type == Body) {
    tuningController->BuyCarBody(id);
  } else if (type == Spoiler) {
    tuningController->BuyCarSpoiler(id);
  } else if (type == Music) {
    tuningController->BuyCarMusic(id);
  } else if (type == Suspension) {
    tuningController->BuyCarSuspension(id);
  }
}

void UI_Tuning::OnPurchaseSuccess() {
  // A colour pick is kept because the picker stays open for another try; other picks are done
  // with, and clearing them hides the buy button.
  if (picked && !TuningUtility::IsColor(picked->TuningType)) picked.reset();
  confirmView->HideBackground();
  // Back calls ReturnColors and ReturnValue, so the starting colours and the slider's starting
  // value are assigned anew once a purchase has gone through.
  colorPicker->AssignStartColors();
  slider->AssignStartValue();
  if (TuningUtility::IsCollectible(collectiblesView->CurrentTuningType)) {
    // Back refits the part recorded here, so the record has to follow the purchase, or leaving the
    // panel would take the new part off again.
    collectiblesView->SetCurrentLot(collectiblesView->CurrentTuningType,
                                    TuningExtensions::GetCurrentTuningId(*car, collectiblesView->CurrentTuningType));
  }
  UpdateLots();
  UpdateCollectibles();
  UpdateBuyButton();
  // Undoes the enabling in UpdateBuyButton, so the colour just bought can't be bought again until
  // another is picked.
  if (colorPicker->IsActive()) buyButton->SetInteractable(false);
}

void UI_Tuning::OnPurchaseFailed() {
  // The pick is kept, so the player can try the same purchase again.
  confirmView->HideBackground();
  UpdateLots();
  UpdateBuyButton();
}

// Going back.

void UI_Tuning::Back() {
  // Only the key reaches it past the confirmation, which it cancels; while the answer is awaited it does nothing.
  if (confirmView->IsOpen()) {
    if (confirmView->IsAsking()) confirmView->HideBackground();
    return;
  }
  if (car) {
    // Undoes the try-ons before the panel closes. The collectible goes back only if one was
    // picked, to the part recorded in the collectibles view, or to -1 if that is the default.
    colorPicker->ReturnColors();
    slider->ReturnValue();
    if (picked && TuningUtility::IsCollectible(picked->TuningType)) {
      const TuningType type = collectiblesView->CurrentTuningType;
      const int id = collectiblesView->CurrentTuningId;
      car->TeleportFix();
      car->Base().SetCollectible(type, car->Base().IsDefaultCollectible(type, id) ? -1 : id, true);
    }
  }
  picked.reset();
  UpdateBuyButton();
  // Before the lots have come there is nothing to go back through: Back leaves the garage.
  if (popups.empty()) return TuningClose();
  // A copy is taken because pop_back destroys the entry, while the popup is still needed for
  // hiding and for the comparison below.
  const Ref<Popup> popped = popups.back();
  popups.pop_back();
  popped->Hide();
  if (popups.empty()) return TuningClose();
  Popup& top = *popups.back();
  if (&top == &*mainMenu) {
    subMenuHistory.clear();
    // Rebuilt rather than just shown, since a purchase can change which tabs have data: rims
    // paint, for one, opens up once the wheels are no longer the default ones.
    RebuildMenu(*mainMenu, tabTree);
  } else if (&top == &*subMenu) {
    // The history steps back only when a submenu level itself was closed. From main, sub A, sub B,
    // Back restores A; from a leaf opened in B, the parent stays B and its children are listed
    // afresh.
    if (popped == Ref<Popup>(*subMenu) && !subMenuHistory.empty()) {
      subMenuParentTabType = subMenuHistory.back();
      subMenuHistory.pop_back();
    }
    if (const TuningTabNode* parent = TuningTabUtility::FindNode(tabTree, subMenuParentTabType)) {
      RebuildMenu(*subMenu, parent->Children);
    }
  }
  top.Show();
}

}  // namespace Velmora
