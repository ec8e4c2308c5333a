/*
 * Offers the tow errands placed in the world and takes the player through one at a time.
 * CheckPlayerPosition puts pooled start areas at available starts nearby. StartTask then sets the
 * waiting car and its marker and spawns the truck; that marker's action is FinishTask, which loads
 * the car and sets the finish marker, whose action is CompliteTask. CancelTask is the common
 * clean-up. Positions are those of the scene, which shifts with the floating origin, and are
 * turned into world positions for the map icons and the server.
 */
#include "jobs/delivery_tasks/delivery_task_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "jobs/delivery_tasks/delivery_task.h"
#include "jobs/delivery_tasks/delivery_task_view.h"
#include "jobs/errands/errands.h"
#include "jobs/player_works.h"
#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "navigation/player_gps.h"
#include "places/popup_trigger_area.h"
#include "player/hud/progress_bar.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "vehicles/cargo/transport_cargos.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "world/world.h"

namespace Velmora {

void DeliveryTaskController::Initialize() {
  if (_initialized) return;
  // Catches up with the shift of the origin so far; ChangePosition applies the later ones. With a
  // shift of 1000 along an axis, an object at 1500 moves to 500. This must come before the starts'
  // positions are read for the icons below.
  GetObject().SetPosition(GetObject().Position() - player->positionWorldDifference);
  player->OnDifferencePosition.Subscribe(this, &DeliveryTaskController::ChangePosition);
  _startAreasPool = std::make_unique<ObjectPool>(*_startAreaTemplate, 1, &GetObject());
  for (const Ref<DeliveryTask>& task : _tasks) GetTaskInfo(task->_id);
  // The map's tow-truck icons, numbered from 1 in the list's order, at the starts.
  if (Map* map = player->playerUI->map.Get()) {
    for (int index = 0; index < std::ssize(_tasks); ++index) {
      DeliveryTask& task = *_tasks[index];
      task.SetMapIcon(map->CreateIcon(IconType::TowTruck, player->ToWorld(task._startPoint->Position()), index + 1));
    }
  }
  _initialized = true;
  CheckPlayerPosition();
}

void DeliveryTaskController::OnFrame() {
  if (_initialized && Time::Now() >= _nextCheck) CheckPlayerPosition();
}

void DeliveryTaskController::OnDestroy() { _startAreasPool.reset(); }

void DeliveryTaskController::ChangePosition(Vec3 difference) {
  GetObject().SetPosition(GetObject().Position() - difference);
}

// A start area stands at each task that may be started and whose start is within the world's draw distance.
void DeliveryTaskController::CheckPlayerPosition() {
  // Set before the early return, so a missing player body also waits for the next interval instead
  // of being tried again every frame.
  _nextCheck = Time::Now() + _deliveryTaskData->_timeOffsetCheckPlayerPosition;
  const Ref<Object> body = player->GetTransformPlayer();
  if (!body) return;
  const Vec3 at = body->Position();
  // A squared distance, compared below without a root. Without a world it is 0, which no distance
  // is below, so no area is placed and standing ones are released.
  const float reach = player->world ? player->world->SquareDrawDistance() : 0;
  for (const Ref<DeliveryTask>& task : _tasks) {
    if (task->Launched) continue;
    const Vec3 start = task->_startPoint->Position();
    // Height is ignored. With a reach of 100 m, offsets of 60 and 70 give 3600 + 4900 = 8500,
    // which is under 10000 and so within reach.
    const float dx = start.x - at.x, dz = start.z - at.z;
    if (task->Available() && dx * dx + dz * dz < reach) {
      if (task->_startArea) continue;
      auto& area = _startAreasPool->GetObject<TargetArea>();
      area.SetParent(*task->_startPoint);
      area._popupTriggerArea->SetId(task->_id);
      task->_startArea = area;
    } else {
      ReleaseStartArea(*task);
    }
  }
}

void DeliveryTaskController::ReleaseStartArea(DeliveryTask& task) {
  if (!task._startArea) return;
  task._startArea->Release();
  task._startArea = nullptr;
}

DeliveryTask* DeliveryTaskController::GetTask(int id) const {
  for (const Ref<DeliveryTask>& task : _tasks) {
    // Ids are matched against _id and are not positions in the list; an unknown one gives null.
    if (task->_id == id) return task.Get();
  }
  return nullptr;
}

void DeliveryTaskController::GetTaskInfo(int id) {
  player->network->Send(ServerAction::DeliveryTask,
                        PacketWriteRequest().addByte(static_cast<uint8_t>(DeliveryTaskRequest::GetInfo)).addInt(id));
}

void DeliveryTaskController::SetInfo(int id, int reward, double timerSeconds) {
  DeliveryTask* task = GetTask(id);
  if (!task) return Log::Warning("The server speaks of tow errand {}, which is not here", id);
  task->Reward = reward;
  task->Timer = timerSeconds;
  // A new timer can change whether the task is available, so the icon is checked again.
  task->CheckIcon();
}

int DeliveryTaskController::RandomRegularCar() const {
  if (slider_cars_normal_ot < 0 || slider_cars_normal_do < slider_cars_normal_ot ||
      slider_cars_normal_do >= std::ssize(buyCars_Sorting))
    return -1;
  // Both bounds belong to the class, while Range leaves out its upper end, hence the + 1: bounds 3
  // and 5 pick index 3, 4 or 5. Bounds that are negative, reversed or past the list have already
  // given -1.
  return buyCars_Sorting[Random::Range(slider_cars_normal_ot, slider_cars_normal_do + 1)];
}

void DeliveryTaskController::StartTask(int id) {
  DeliveryTask* task = GetTask(id);
  // One errand at a time, and none beside a job: the tow truck would take the work vehicle's place.
  if (!task || _currentTask || task->_targetPoints.empty() || !task->Available() || player->isWork ||
      player->playerUI->isWorkOneTime)
    return;
  if (player->gps) player->gps->OffGPS();
  _currentTask = *task;
  _launched = true;
  task->Launched = true;
  task->_currentTargetPoint = task->_targetPoints[Random::Range(0, static_cast<int>(task->_targetPoints.size()))];
  // Launched is already set, so this hides the icon for as long as the errand runs.
  task->CheckIcon();
  _targetTruckPoint->CreateCar(*task->_currentTargetPoint, [this] { FinishTask(); });
  CreatePlayerCar(*task);
}

void DeliveryTaskController::CreatePlayerCar(DeliveryTask& task) {
  const Object& start = *task._startPoint;
  const Vec3 position = start.Position();
  const Vec3 euler = start.Euler();
  const int truckId = _deliveryTaskData->_workCarId;
  player->Find<PlayerWorks>()->SpawnTowTruck(position, euler, truckId);
  if (const Ref<Errands> errands = player->Find<Errands>()) {
    errands->ShowDeliveryTaskWidget(_deliveryTaskData->_taskName, _deliveryTaskData->_targetTaskDescription);
  }
  // CheckPlayerPosition skips a launched task, so an area left here would stand at the start for
  // the whole errand.
  ReleaseStartArea(task);
  // The server places the truck for the others, so it hears where it is in the world.
  const Vec3 world = player->ToWorld(position);
  player->network->Send(ServerAction::DeliveryTask, PacketWriteRequest()
                                                        .addByte(static_cast<uint8_t>(DeliveryTaskRequest::StartTask))
                                                        .addInt(task._id)
                                                        .addInt(truckId)
                                                        .addFloat(world.x)
                                                        .addFloat(world.y)
                                                        .addFloat(world.z)
                                                        .addFloat(euler.x)
                                                        .addFloat(euler.y)
                                                        .addFloat(euler.z));
}

// Runs when the halt at the waiting car is complete; the errand itself goes on to its second leg.
void DeliveryTaskController::FinishTask() {
  if (!_currentTask) return;
  // Must come before the finish marker is set: it disables the pick-up marker, which turns off
  // both waypoint colours and would take the new green one with it.
  _targetTruckPoint->MoveCarToTruck();
  _finishTruckPoint->SetMarker(_currentTask->_finishPoint->Position(), MarkerColor::Green, [this] { CompliteTask(); });
  if (const Ref<Errands> errands = player->Find<Errands>()) {
    errands->ShowDeliveryTaskWidget(_deliveryTaskData->_taskName, _deliveryTaskData->_finishTaskDescription);
  }
}

void DeliveryTaskController::CompliteTask() {
  if (!_currentTask) return;
  // Copied now because CancelTask clears _currentTask.
  const int id = _currentTask->_id;
  player->network->Send(
      ServerAction::DeliveryTask,
      PacketWriteRequest().addByte(static_cast<uint8_t>(DeliveryTaskRequest::CompleteTask)).addInt(id));
  // The cargo is hidden while car_Korvel still leads to the truck, so before the truck is removed.
  if (player->car_Korvel && player->car_Korvel->TransportCargo) player->car_Korvel->TransportCargo->HideCargo();
  player->Find<PlayerWorks>()->RemoveTowTruck();
  // Asked after the completion was sent, so that the server answers with the reward and timer that
  // follow it.
  GetTaskInfo(id);
  CancelTask();
}

// Only resets the client's side: it sends nothing and leaves the truck alone, both of which
// CompliteTask has dealt with before calling. It can also run with no current errand.
void DeliveryTaskController::CancelTask() {
  _launched = false;
  if (_currentTask) {
    _currentTask->Launched = false;
    _currentTask->CheckIcon();
  }
  _currentTask = nullptr;
  ProgressBar& bar = *player->playerUI->progressBar;
  // Tested before the markers are disabled, because DisableMarker forgets whose bar it is and the
  // bar would then run on. A bar started by something else is not touched.
  if (bar.isProgressBar && (_targetTruckPoint->IsBarOurs() || _finishTruckPoint->IsBarOurs())) {
    bar.DisableProgressBar();
  }
  _targetTruckPoint->RemoveCar();
  _targetTruckPoint->DisableMarker();
  _finishTruckPoint->DisableMarker();
}

}  // namespace Velmora
