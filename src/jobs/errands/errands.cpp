/*
 * Carries a one-time errand from its offer to its payment. An offer stores the area's two ids in
 * the PlayerUI; taking it sets isWorkOneTime, places the drop marker and shows the widget.
 * Arrival, by touch on foot or by a check each frame for the truck, starts a progress bar, and its
 * completion sends the ids to the server. The errand ends when the server answers with the new
 * balance or the player cancels, so the ids must survive until then. A chest skips the middle
 * part: its rewarded ad leads straight to the report.
 */
#include "jobs/errands/errands.h"

#include <cmath>

#include "characters/movement/character_input.h"
#include "economy/vip/vip_controller.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/prefs.h"
#include "jobs/delivery_tasks/delivery_task_controller.h"
#include "jobs/delivery_tasks/delivery_task_view.h"
#include "jobs/errands/work_one_time.h"
#include "jobs/errands/world_works_one_time.h"
#include "jobs/legacy_interaction_area.h"
#include "jobs/player_works.h"
#include "jobs/pool_slots.h"
#include "jobs/warehouse_cargo/warehouse_cargo_controller.h"
#include "navigation/map/map.h"
#include "navigation/player_gps.h"
#include "player/delivery_task_state.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "player/pool.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "uikit/action_button.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/own_car/car_access.h"
#include "vehicles/passengers/passengers_panel.h"

namespace Velmora {
namespace {

constexpr int kTruckCarId = 13;
constexpr float kKilometresPerHour = 3.6f;  // per metre a second

}  // namespace

// Rounds down: a price of 101 at a multiplier of 1.5 is 151.5 and shows as 151.
int Errands::ShownPrice(int price, float salaryMultiplier) {
  return static_cast<int>(std::floor(static_cast<double>(price) * salaryMultiplier));
}

// The result points into the given vector, so it is good only while that vector stays unchanged.
// With drops 40, 25 and 25 metres away, the strict comparison keeps the second.
const MyTransform* Errands::NearestDrop(const std::vector<MyTransform>& drops, Vec3 from) {
  const MyTransform* nearest = nullptr;
  for (const MyTransform& drop : drops) {
    if (!nearest || Distance(drop.position, from) < Distance(nearest->position, from)) nearest = &drop;
  }
  return nearest;
}

void Errands::OnWake() {
  // The HUD's progress bar is shared, so the handler uses _isDropBar to tell a drop's bar from
  // another one.
  _player->playerUI->progressBar->OnCompleted.Subscribe(this, &Errands::OnProgressBarCompleted);
}

// A truck run and a chest pay their price times the VIP level's salary factor; scrap is paid in kind, as it is.
float Errands::SalaryMultiplier() const {
  return _player->VipController ? _player->VipController->GetSalaryMultiplier() : 1.0f;
}

// The first id picks the work; the second is an index into that work's points. Callers check the
// result for null.
WorkOneTime* Errands::CurrentWork() const { return _works->Work(_player->playerUI->workOneTime_id_1); }

// The window offers the errand of the area the player stands in, and closes once the player has left it.
void Errands::CloseOffer() {
  PlayerUI& ui = *_player->playerUI;
  _offeredArea = nullptr;
  WorkOneTime_window->SetActive(false);
  WorkOneTime_chest_window->SetActive(false);
  // Once an errand runs, the ids belong to it, and clearing them would lose the point to report or
  // to give back.
  if (ui.isWorkOneTime) return;
  ui.workOneTime_id_1 = -1;
  ui.workOneTime_id_2 = -1;
}

void Errands::OfferWorkOneTime(const LegacyInteractionArea& area) {
  if (!Prefs::Has(kFirstActionKey)) Prefs::SetInt(kFirstActionKey, 1);
  PlayerUI& ui = *_player->playerUI;
  ui._actionButton->SetFlash(false);
  // This test comes before the ids are written, because a running errand keeps its own in the same
  // two fields.
  if (ui.isWorkOneTime || _player->isWork || IsDeliveryTaskLaunched(*_player) || !area.isWorkOneTime ||
      IsQuestRunning(*_player))
    return;
  ui.workOneTime_id_1 = area.workOneTime_id_1;
  ui.workOneTime_id_2 = area.workOneTime_id_2;
  const WorkOneTime* work = CurrentWork();
  // The second id is used as a plain index below, so it is checked here: with 4 points, 0 to 3
  // pass.
  if (ui.workOneTime_id_1 < 0 || ui.workOneTime_id_2 < 0 || !work ||
      ui.workOneTime_id_2 >= std::ssize(work->workPoints))
    return;
  const WorkOneTimePoint& point = work->workPoints[ui.workOneTime_id_2];
  if (work->id == WorkOneTimeKind::kChest) {
    _chestPrice->SetText(std::to_string(ShownPrice(point.price, SalaryMultiplier())));
    // Opening the chest needs a loaded rewarded ad, unless Ads::NoAds is set.
    _chestOpen->SetInteractable(Ads::NoAds || _player->network->ads->IsRewardedAdLoaded());
    WorkOneTime_chest_window->SetActive(true);
    _offeredArea = area;
    return;
  }
  _windowTitle->SetText(Term("Work/" + work->title));
  const bool isScrap = work->id == WorkOneTimeKind::kScrap;
  _windowTask->SetText(Term(isScrap ? "Work/ScrapOffer" : "Work/TruckOffer"));
  // Both amounts are written for either kind, and the switches below choose the one that shows. At
  // a price of 40 and a factor of 1.5, a truck run shows 60 money, while scrap shows 40.
  _windowMoney->SetText(std::to_string(ShownPrice(point.price, SalaryMultiplier())));
  _windowScrap->SetText(std::to_string(point.price));
  _windowMoneyIcon->SetActive(!isScrap);
  _windowScrapIcon->SetActive(isScrap);
  WorkOneTime_window->SetActive(true);
  _offeredArea = area;
}

// Checks the stored ids again before it changes anything. A chest is turned away, since it is
// opened through its ad and has neither a drop point nor a widget.
void Errands::GetWorkOneTime() {
  PlayerUI& ui = *_player->playerUI;
  WorkOneTime* work = CurrentWork();
  const int index = ui.workOneTime_id_2;
  if (!work || index < 0 || index >= std::ssize(work->workPoints) || work->id == WorkOneTimeKind::kChest) return;
  WorkOneTime_window->SetActive(false);
  _offeredArea = nullptr;
  ui.isWorkOneTime = true;
  // Copied, so the price and place used below are those from before DisablePoint.
  const WorkOneTimePoint point = work->workPoints[index];
  work->DisablePoint(index);
  ui._actionButton->Hide();

  if (work->id == WorkOneTimeKind::kTruck) {
    // A truck's drop has the same index as its point, and at() throws if there is none. Scrap goes
    // to the nearest drop instead, and gets no marker when the list is empty.
    PlaceMarker(WorkPoolSlot::kOneTimeDropTruck, work->warehousePoints.at(index));
    SpawnTruck(point);
  } else if (const MyTransform* drop = NearestDrop(work->warehousePoints, point.position)) {
    PlaceMarker(WorkPoolSlot::kOneTimeDropOnFoot, *drop);
  }
  if (_player->gps) _player->gps->OffGPS();
  if (WorkOneTime_waypoint) {
    ui.map->SetActive_YellowWaypoint(true, WorkOneTime_waypoint->obj.trans->Position(), true);
  }
  ShowWidget(*work, point);
  _player->network->ads->ShowInterstitialAd(InterstitialType::TruckWork);
}

// Without a pool, WorkOneTime_waypoint stays as it was, so the code that follows tests it before
// use. The stored position is converted with ToLocal before it is given to the marker.
void Errands::PlaceMarker(int slot, const MyTransform& at) {
  const Ref<Pool> pool = Pool::instance();
  if (!pool) return;
  WorkOneTime_waypoint = InstanceObjectWork{.obj = pool->GetPoolObj(slot)};
  Object& marker = *WorkOneTime_waypoint->obj.trans;
  marker.SetPosition(_player->ToLocal(at.position));
  marker.SetRotation(at.localRotation);
}

void Errands::RemoveMarker() {
  if (!WorkOneTime_waypoint) return;
  if (const Ref<Pool> pool = Pool::instance()) pool->RemovePoolObj(WorkOneTime_waypoint->obj);
  // Cleared even when the pool is gone, since an empty waypoint is what tells the arrival checks
  // that there is nothing left to reach.
  WorkOneTime_waypoint.reset();
}

// The player's car, if any, gives way to the truck, which comes where the pallet stood.
void Errands::SpawnTruck(const WorkOneTimePoint& point) {
  Player& player = *_player;
  // The lift and the local conversion are for the car placed here; the server is sent the point's
  // stored position, with the same rotation.
  const Vec3 position = player.ToLocal(point.position) + kUp * kTruckLift;
  const Vec3 euler = ToEuler(point.localRotation);
  _playerWorks->HandOverCar(kTruckCarId, position, euler);
  player.network->Send(ServerAction::GetTruckWork, PacketWriteRequest().addVec3(point.position).addVec3(euler));
}

void Errands::LeaveTruck() {
  Player& player = *_player;
  // The player gets out before the car is removed. If there is no car after that, this only logs,
  // and the callers still go on to end the errand.
  player.carAccess->_ExitCar();
  if (!player.IsCar()) return Log::Error("player.car == null");
  player.carAccess->RemoveCurrentCar();
}

void Errands::ShowWidget(const WorkOneTime& work, const WorkOneTimePoint& point) {
  _widgetTitle->SetText(Term("Work/" + work.title));
  _widgetTask->SetText(Term("Work/" + work.zadanie));
  const bool isScrap = work.id == WorkOneTimeKind::kScrap;
  _widgetMoney->SetText(std::to_string(ShownPrice(point.price, SalaryMultiplier())));
  _widgetScrap->SetText(std::to_string(point.price));
  _widgetMoneyAmount->SetActive(!isScrap);
  _widgetScrapAmount->SetActive(isScrap);
  _widget->SetActive(true);
}

void Errands::EnterWorkOneTimeWaypoint() {
  PlayerUI& ui = *_player->playerUI;
  // Truck runs are left to WorkOneTimeUpdate, which also looks at the speed.
  if (!ui.isWorkOneTime || ui.workOneTime_id_1 == WorkOneTimeKind::kTruck || !WorkOneTime_waypoint) return;
  // With the marker gone, a second touch returns at the check above, so the bar is started once.
  RemoveMarker();
  ui.map->SetActive_YellowWaypoint(false, Vec3(0), false);
  // Both locks on walking hold until OnProgressBarCompleted lifts them.
  _playerWorks->DisableLeftAnalogMove();
  _player->characterInput->SetLockBasicInput(true);
  _isDropBar = true;
  ui.progressBar->EnableProgressBar(kDropSeconds);
}

void Errands::OnFrame() {
  const bool isOffering = WorkOneTime_window->IsActive() || WorkOneTime_chest_window->IsActive();
  // Compared each frame, so stepping into another area closes the offer just as leaving all areas
  // does.
  if (isOffering && _offeredArea != _playerWorks->area) CloseOffer();
  WorkOneTimeUpdate();
}

void Errands::WorkOneTimeUpdate() {
  Player& player = *_player;
  PlayerUI& ui = *player.playerUI;
  if (!ui.isWorkOneTime || ui.workOneTime_id_1 != WorkOneTimeKind::kTruck || !WorkOneTime_waypoint ||
      ui.progressBar->isProgressBar || !player.car_Korvel || !player.InCar())
    return;
  // The velocity is in metres a second: 1.3 gives 4.68 km/h and counts as stopped, 1.4 gives 5.04
  // and does not. The distance limit comes from the car's own distanceCarOpenButton.
  const float speed = Length(player.rigid->Velocity()) * kKilometresPerHour;
  const float distance = Distance(player.car->Position(), WorkOneTime_waypoint->obj.trans->Position());
  if (distance >= player.car_Korvel->distanceCarOpenButton || speed >= kStoppedSpeed) return;
  RemoveMarker();
  // The truck is held still until the bar completes, when control is given back.
  player.car_Korvel->SetCanControl(false);
  ui.map->SetActive_YellowWaypoint(false, Vec3(0), false);
  _isDropBar = true;
  ui.progressBar->EnableProgressBar(kDropSeconds);
}

// The bar was the drop's: the player may move again, and the point is reported.
void Errands::OnProgressBarCompleted() {
  // Reads and clears the flag in one step, so a drop is reported once and other bars pass through
  // without effect.
  if (!std::exchange(_isDropBar, false)) return;
  Player& player = *_player;
  PlayerUI& ui = *player.playerUI;
  if (player.InCar() && player.car_Korvel) {
    player.car_Korvel->SetCanControl(true);
  } else {
    player.characterInput->SetLockBasicInput(false);
    _playerWorks->EnableLeftAnalogMove();
  }
  // The errand still counts as running after this; getWorkOneTime ends it when the answer comes.
  player.network->Send(ServerAction::EarnChestReward,
                       PacketWriteRequest().addInt(ui.workOneTime_id_1).addInt(ui.workOneTime_id_2));
}

// Only asks for the ad. The chest is reported in OnWorkOneTimeChestRewarded, from the ids that the
// offer stored.
void Errands::WorkOneTime_Chest_WindowClick() { _player->network->ads->ShowRewardedAd(RewardType::WorkOneTimeChest); }

void Errands::OnWorkOneTimeChestRewarded() {
  const PlayerUI& ui = *_player->playerUI;
  WorkOneTime_chest_window->SetActive(false);
  _player->network->Send(ServerAction::EarnChestReward,
                         PacketWriteRequest().addInt(ui.workOneTime_id_1).addInt(ui.workOneTime_id_2));
}

void Errands::getWorkOneTime(int money) {
  Player& player = *_player;
  PlayerUI& ui = *player.playerUI;
  // The server sends the whole balance, so it replaces the old one: 500 becomes 650 for a message
  // of 650, not 1150.
  player.money = money;
  ui.UpdateMoney();
  // A scrap or truck point was disabled when it was taken; for a chest this is the first time. The
  // ids are needed here and for the truck, so EndErrand comes last.
  if (WorkOneTime* work = CurrentWork()) work->DisablePoint(ui.workOneTime_id_2);
  ui._actionButton->Hide();
  if (ui.workOneTime_id_1 == WorkOneTimeKind::kTruck) LeaveTruck();
  EndErrand();
}

void Errands::CancelWorkOneTime() {
  Player& player = *_player;
  PlayerUI& ui = *player.playerUI;
  // A running bar cannot be broken off, so cancelling waits until it is over.
  if (ui.progressBar->isProgressBar) return;
  // Tow errands use the same widget and cancel button, so a launched one is handled first, and its
  // truck is removed before the task is cancelled.
  if (const Ref<DeliveryTaskController> tow = player.Find<DeliveryTaskController>(); tow && tow->Launched()) {
    _playerWorks->RemoveTowTruck();
    return tow->CancelTask();
  }
  if (!ui.isWorkOneTime) return;
  if (WorkOneTime* work = CurrentWork()) work->EnablePoint(ui.workOneTime_id_2);
  if (ui.workOneTime_id_1 == WorkOneTimeKind::kTruck) {
    LeaveTruck();
    if (const Ref<WarehouseCargoController> cargo = player.Find<WarehouseCargoController>()) cargo->RemoveAllResouces();
  }
  // The marker is already gone if the drop was reached and the server has not answered yet.
  if (WorkOneTime_waypoint) {
    RemoveMarker();
    ui.map->SetActive_YellowWaypoint(false, Vec3(0), false);
  }
  EndErrand();
}

void Errands::EndErrand() {
  PlayerUI& ui = *_player->playerUI;
  ui.isWorkOneTime = false;
  ui.workOneTime_id_1 = -1;
  ui.workOneTime_id_2 = -1;
  _widget->SetActive(false);
}

void Errands::ShowDeliveryTaskWidget(const std::string& taskName, const std::string& description) {
  _widgetTitle->SetText(Term(taskName));
  _widgetTask->SetText(Term(description));
  const Ref<DeliveryTaskView> offer = _player->Find<DeliveryTaskView>();
  // The view's reward already includes the salary multiplier, so it is not applied again; without
  // a view, 0 is shown.
  _widgetMoney->SetText(std::to_string(offer ? offer->Reward : 0));
  _widgetMoneyAmount->SetActive(true);
  _widgetScrapAmount->SetActive(false);
  _widget->SetActive(true);
}

void Errands::HideDeliveryTaskWidget() {
  if (!_player->playerUI->isWorkOneTime) _widget->SetActive(false);
}

void Errands::workOneTimeUpdate() { _works->EnableAllPoints(); }

}  // namespace Velmora
