/*
 * Runs the stops of a tow errand: it notices the player's car inside a marker, times its halt with
 * the HUD's progress bar and then runs the marker's action. Marker counts the car's colliders, and
 * TargetMarker polls that count each frame. TargetTruckPoint adds the waiting car to this. The
 * pick-up and finish markers share one bar and one pair of waypoints, so each remembers whether
 * the running bar is its own.
 */
#include "jobs/delivery_tasks/delivery_task.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "jobs/delivery_tasks/delivery_task_controller.h"
#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "places/popup_trigger_area.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/cargo/transport_cargos.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/enemy_car.h"

namespace Velmora {
namespace {

// Any collider at or below the car's object counts; without a player or a car none does.
bool IsOwnCar(const Collider& other) {
  const Ref<Player> player = Player::instance();
  return player && player->carPlayer && other.GetObject().IsInside(player->carPlayer->GetObject());
}

}  // namespace

void Marker::OnWake() {
  Collider& zone = GetObject().Require<Collider>();
  zone.OnTriggerEnter.Subscribe(this, &Marker::Enter);
  zone.OnTriggerExit.Subscribe(this, &Marker::Exit);
}

void Marker::Enter(Collider& other) {
  // With three colliders inside the count is 3, and the car has left only after three exits.
  if (IsOwnCar(other)) ++_inside;
}

void Marker::Exit(Collider& other) {
  // Disabling the marker resets the count, so a late exit must not push it below zero and swallow
  // the next entry.
  if (IsOwnCar(other) && _inside > 0) --_inside;
}

void TargetMarker::OnWake() {
  player->playerUI->progressBar->OnCompleted.Subscribe(this, &TargetMarker::OnProgressBarCompleted);
}

void TargetMarker::SetMarker(Vec3 position, MarkerColor color, std::function<void()> action) {
  GetObject().SetActive(true);
  _marker->GetObject().SetPosition(position);
  _currentAction = std::move(action);
  Map& map = *player->playerUI->map;
  if (color == MarkerColor::Yellow) {
    map.SetActive_YellowWaypoint(true, position, true);
  } else {
    map.SetActive_GreenWaypoint(true, position, true);
  }
}

void TargetMarker::DisableMarker() {
  GetObject().SetActive(false);
  _currentAction = nullptr;
  _isBarOurs = false;
  Map& map = *player->playerUI->map;
  map.SetActive_GreenWaypoint(false, Vec3(0), false);
  map.SetActive_YellowWaypoint(false, Vec3(0), false);
}

// Leaving the marker does not stop a running bar: only driving on does.
void TargetMarker::OnFrame() {
  if (!_marker->Entered()) return;
  ProgressBar& bar = *player->playerUI->progressBar;
  if (player->speed <= kStopSpeed) {
    // A bar already running is left alone, whether this marker or something else started it.
    if (bar.isProgressBar) return;
    _isBarOurs = true;
    bar.EnableProgressBar(kStopSeconds);
  } else if (bar.isProgressBar && _isBarOurs) {
    _isBarOurs = false;
    bar.DisableProgressBar();
  }
}

void TargetMarker::OnProgressBarCompleted() {
  // Every marker hears the shared bar, so only the one that started it goes on. The flag is
  // cleared even when no action is set.
  if (!std::exchange(_isBarOurs, false) || !_currentAction) return;
  // The action may set this marker again.
  const std::function<void()> action = std::move(_currentAction);
  // Cleared before the call, or it would wipe an action set during it. The local copy also keeps
  // the running function alive when it calls DisableMarker, as the pick-up's action does through
  // MoveCarToTruck.
  _currentAction = nullptr;
  action();
}

void TargetTruckPoint::CreateCar(const TargetPoint& point, std::function<void()> action) {
  RemoveCar();
  const auto controller = player->Find<DeliveryTaskController>();
  CurrentTargetCarId = controller ? controller->RandomRegularCar() : -1;
  CarController& cars = *player->carController;
  // With no suitable car the id is -1; the marker is still set, so the errand does not depend on a
  // model being shown.
  if (cars.HasCar(CurrentTargetCarId)) {
    EnemyCar& car = cars.SpawnRemoteCar(CurrentTargetCarId);
    car.SetEnabled(false);  // it stands still, and nobody drives it
    const TuningData tuning;
    car.SetTuning(&tuning);
    const Object& at = point.GetObject();
    // Under the point, so that it follows the floating origin with the errand.
    car.GetObject().SetParent(&GetObject(), Keep::LocalPose);
    // Set after the change of parent, which keeps the local pose and so would move a car placed
    // earlier.
    car.GetObject().SetPose(at.Position() + kUp * car.carUpY, at.Rotation());
    _currentCar = Ref<EnemyCar>(&car);
  }
  SetMarker(point.MarkerPoint->Position(), MarkerColor::Yellow, std::move(action));
}

void TargetTruckPoint::RemoveCar() {
  if (_currentCar) {
    // Detached first, so that the released car does not stay under this point.
    _currentCar->GetObject().SetParent(nullptr);
    _currentCar->Release();
  }
  _currentCar = nullptr;
}

void TargetTruckPoint::MoveCarToTruck() {
  RemoveCar();
  DisableMarker();
  const Korvel_VehicleController* truck = player->car_Korvel.Get();
  // RemoveCar leaves CurrentTargetCarId as it was, so it still names the loaded car. Cargo numbers
  // are one higher: car 0 is cargo 1.
  if (truck && truck->TransportCargo) truck->TransportCargo->ShowCargo(CurrentTargetCarId + 1);
}

void TargetArea::SetParent(Object& parent) {
  GetObject().SetParent(&parent, Keep::LocalPose);
  GetObject().SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
}

void DeliveryTask::SetMapIcon(Icon& icon) {
  _icon = icon;
  CheckIcon();
}

void DeliveryTask::CheckIcon() {
  if (_icon) _icon->GetObject().SetActive(Available() && !Launched);
}

void DeliveryTask::OnFrame() {
  if (!Available()) Timer -= Time::Delta();
}

}  // namespace Velmora
