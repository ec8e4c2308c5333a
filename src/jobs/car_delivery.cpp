/*
 * Watches the player's vehicle each frame during a car delivery and starts a progress bar once it
 * has arrived at a marker; the end of that bar either moves the marker to the next point of a line
 * locally or reports to the server. The two halves are linked by player->isOkDelivery, which an
 * arrival sets and ProgressBarUpdate requires. Forklift and loader lines also move one cargo
 * between the site and the vehicle at each step.
 */
#include "jobs/car_delivery.h"

#include "engine/core/log.h"
#include "jobs/cargo_group.h"
#include "jobs/delivery_markers.h"
#include "jobs/factories/factory_add_resi_window.h"
#include "jobs/player_works.h"
#include "jobs/pool_slots.h"
#include "jobs/work.h"
#include "jobs/work_reward_window.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "player/pool.h"
#include "protocol/network.h"
#include "vehicles/cargo/transport_cargos.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {

CarDelivery& CarDelivery::Build(Player& player) {
  auto& delivery = player.GetObject().CreateChild("CarDelivery").Add<CarDelivery>();
  delivery.player = player;
  delivery.rewardWindow = WorkRewardWindow::Build(player);
  delivery.stacks = Object::Create("Cargo stacks");
  player.Register(delivery);
  return delivery;
}

void CarDelivery::OnWake() {
  const Ref<Pool> pool = Pool::instance();
  if (!pool) return;
  if (std::ssize(pool->poolPrefabs) < WorkPoolSlot::kCount) pool->poolPrefabs.resize(WorkPoolSlot::kCount);
  for (const auto& [slot, root] : poolTemplates) pool->poolPrefabs.at(slot).go = root;
}

void CarDelivery::OnStart() {
  player->OnEnterCar.Subscribe(this, &CarDelivery::_EnterCar);
  if (player->playerUI && player->playerUI->progressBar) {
    player->playerUI->progressBar->OnCompleted.Subscribe(this, &CarDelivery::ProgressBarUpdate);
  }
}

// The out parameter is written only on success, so callers test the returned work before they
// touch the task. The index check covers a negative task number as well as one past the end.
Work* CarDelivery::CurrentDelivery(const WorkTask** task) const {
  if (!player || !player->isWork || !player->currentWork) return nullptr;
  Work& work = *player->currentWork;
  if (player->currentWorkTask < 0 || player->currentWorkTask >= std::ssize(work.tasks)) return nullptr;
  const WorkTask& current = work.tasks[player->currentWorkTask];
  if (!current.IsCarDelivery()) return nullptr;
  *task = &current;
  return &work;
}

// Getting into the work car ends the walk to it.
void CarDelivery::_EnterCar() {
  const WorkTask* task = nullptr;
  Work* work = CurrentDelivery(&task);
  if (!work || work->Status != WorkStatus::Working) return;
  work->Remove_instance_waypoint_Yellow_Work_player();
  player->network->Send(ServerAction::EnterWorkCar);
}

void CarDelivery::WorkUpdate() {
  const WorkTask* task = nullptr;
  Work* work = CurrentDelivery(&task);
  // A job that has ended, or given way to another, takes its cargo stacks with it.
  if (_site && _site.Get() != work) {
    _site->ClearWarehouseCargo();
    Delivery::Return(_site->ObjectOnStart);
    _site->CargoGroupOnStart = nullptr;
  }
  _site = work;
  // isOkDelivery closes these checks from an arrival until the next point is set; without it a
  // vehicle standing at the marker would restart the bar on every frame.
  if (!work || player->isOkDelivery || !player->InCar() || !player->car || !player->car_Korvel) return;
  Korvel_VehicleController& car = *player->car_Korvel;
  const float speed = Delivery::SpeedKmh(*player);
  const bool stopped = speed < (car.isBoat ? kBoatStopSpeed : kStopSpeed);
  const Vec3 at = player->car->Position();
  ProgressBar& bar = *player->playerUI->progressBar;

  if (work->Status == WorkStatus::Checkpoint && work->instance_waypoint_Green_Work_player) {
    const Object& marker = *work->instance_waypoint_Green_Work_player->obj.trans;
    // For this one leg the distance alone decides, and its bar below gets 0 seconds. Elsewhere the
    // vehicle must have stopped: at 4 km/h a car passes, being under 5, while a boat still counts
    // as moving.
    const bool anySpeed = work->professionId == 13 && player->currentWorkTask == 2;
    if (Distance(at, marker.Position()) >= car.distanceCarOpenButton || !(stopped || anySpeed)) return;
    player->isOkDelivery = true;
    // The marker goes at once for these types. A multi-cargo line of profession 13 keeps its
    // marker while the bar runs, and ProgressBarUpdate removes it.
    const bool returnNow = task->Type() == WorkTaskType::SingleCargoCarDelivery ||
                           (task->Type() == WorkTaskType::MultiCargoCarDelivery && work->professionId != 13);
    if (returnNow) work->Remove_instance_waypoint_Green_Work_player();
    // The factories' input leg asks how much to unload first; that dialog starts the bar.
    if (Delivery::IsFactory(*work) && player->currentWorkTask == 1) {
      if (const Ref<FactoryAddResiWindow> dialog = player->Find<FactoryAddResiWindow>()) {
        dialog->OpenFactoryAddResiWindow();
      }
    } else if (work->professionId == 13 && player->currentWorkTask == 2) {
      bar.EnableProgressBar(0);
    } else if (work->professionId == 13 && player->currentWorkTask == 0) {
      bar.EnableProgressBar(kPortUnloadBar);
    } else {
      bar.EnableProgressBar(kDeliveryBar);
    }
    car.canControl = false;
    return;
  }
  if (work->Status == WorkStatus::Comeback && !task->WithoutComeback && work->instance_waypoint_Yellow_Work_player) {
    const Object& marker = *work->instance_waypoint_Yellow_Work_player->obj.trans;
    if (Distance(at, marker.Position()) >= car.distanceCarOpenButton || !stopped) return;
    player->isOkDelivery = true;
    work->Remove_instance_waypoint_Yellow_Work_player();
    bar.EnableProgressBar(kComebackBar);
    car.canControl = false;
  }
}

void CarDelivery::ProgressBarUpdate() {
  const WorkTask* task = nullptr;
  Work* work = CurrentDelivery(&task);
  // The bar belongs to the player's UI, so its end counts here only after an arrival at a marker.
  if (!work || !player->isOkDelivery) return;
  Network& network = *player->network;
  if (work->Status == WorkStatus::Comeback) {
    const Ref<FactoryAddResiWindow> dialog = player->Find<FactoryAddResiWindow>();
    network.Send(ServerAction::ChangeWorkStatusComeback,
                 PacketWriteRequest().addInt(dialog ? dialog->OpenFactoryAddResiWindow_resi : 0));
    return;
  }
  if (work->Status != WorkStatus::Checkpoint) return;

  const WorkTaskType type = task->Type();
  const bool isLine = type == WorkTaskType::MultiCargoCarDelivery || type == WorkTaskType::Refueling;
  const bool isPort = work->professionId == 13;
  const bool isLoader = Delivery::IsLoaderTask(*work, *task);
  // With 4 points, indexes 0 to 2 move on and index 3 falls through to the last-point code. The
  // size is signed, so an empty list gives -1 and also counts as finished.
  if (isLine && work->work_linePositions_index < std::ssize(work->work_linePositions_list) - 1) {
    // The next point of the line: nothing goes to the server.
    work->Remove_instance_waypoint_Green_Work_player();
    // Advanced before the marker is placed, because the ChangePoint methods choose between loading
    // and unloading by whether the new index is odd.
    ++work->work_linePositions_index;
    int slot = task->waypoint_Green_id;
    if (type == WorkTaskType::Refueling || (isPort && !task->gameObjectIds.empty())) {
      slot = Delivery::RandomObject(*task, slot);
    }
    InstanceObjectWork instance = Delivery::Take(slot, {}, Quat(1, 0, 0, 0));
    if (!instance.obj.trans) return;
    if (isLoader) {
      ChangePointOnBobcatWork(instance);
    } else if (Delivery::IsForklift(*work)) {
      ChangePointOnForkliftWork(instance);
    } else {
      // The list holds indexes into the task's positions, so a line can visit them in its own
      // order; at() throws for an index outside them.
      const int index = work->work_linePositions_list[work->work_linePositions_index];
      const MyTransform& point = task->positions_Warehouse_Delivery.at(index);
      instance.obj.trans->SetPose(player->ToLocal(point.position), point.localRotation);
    }
    work->instance_waypoint_Green_Work_player = instance;
    Delivery::ShowGreen(*player, instance.obj.trans->Position(), !isLoader);
    player->EngineCarOnOff(true);
    player->isOkDelivery = false;
    if (const Ref<PlayerWorks> works = player->Find<PlayerWorks>()) works->UpdateWorkWidget(2);
    return;
  }
  // The last point.
  if ((type == WorkTaskType::Refueling && !isPort) || (type == WorkTaskType::MultiCargoCarDelivery && isPort)) {
    work->Remove_instance_waypoint_Green_Work_player();
  }
  // No further point follows to put down the last cargo, so that is done here. On a forklift line
  // of 4 points, the steps to indexes 1 and 3 each take a cargo from the start stack, the step to
  // 2 puts the first one down, and this call puts down the second.
  if (isLoader) DisableCargoOnTransport();
  if (Delivery::IsForklift(*work) && work->CargoGroupWarehouse) work->CargoGroupWarehouse->AddObject(*player);
  network.Send(ServerAction::ChangeWorkStatusCheckpoint);
}

// Odd points of the line unload at the end stack, even ones load at the start stack.
void CarDelivery::ChangePointOnForkliftWork(InstanceObjectWork& instance) {
  Work& work = *player->currentWork;
  if (!work.CargoGroupOnStart || !work.CargoGroupWarehouse) return Log::Error("Site {} lacks a cargo stack", work.id);
  if (work.work_linePositions_index % 2 == 1) {
    const Object& point = work.CargoGroupWarehouse->GreenPoint();
    instance.obj.trans->SetPose(point.Position(), point.Rotation());
    work.CargoGroupOnStart->RemoveObject(*player);
  } else {
    const Object& point = work.CargoGroupOnStart->GreenPoint();
    instance.obj.trans->SetPose(point.Position(), point.Rotation());
    work.CargoGroupWarehouse->AddObject(*player);
  }
}

// Odd points of the line tip the bucket at one of the end places, even ones fill it at the heap.
void CarDelivery::ChangePointOnBobcatWork(InstanceObjectWork& instance) {
  Work& work = *player->currentWork;
  const WorkTask& task = work.tasks.at(player->currentWorkTask);
  if (!work.CargoGroupOnStart) return Log::Error("Site {} lacks a cargo stack", work.id);
  // A task without end places takes the other branch, which also keeps the remainder below from
  // dividing by zero.
  if (work.work_linePositions_index % 2 == 1 && !task.WarehousePositions.empty()) {
    // The places take turns by workCount: with 3 places, a count of 7 gives place 1.
    const MyTransform& point = task.WarehousePositions[player->workCount % std::ssize(task.WarehousePositions)];
    instance.obj.trans->SetPose(player->ToLocal(point.position), point.localRotation);
    work.CargoGroupOnStart->RemoveObject(*player);
  } else {
    const Object& point = work.CargoGroupOnStart->GreenPoint();
    instance.obj.trans->SetPose(point.Position(), point.Rotation());
    // This line fills no end stack, so the tipped cargo is just hidden on the vehicle.
    DisableCargoOnTransport();
  }
}

void CarDelivery::DisableCargoOnTransport() {
  if (player->car_Korvel && player->car_Korvel->TransportCargo) player->car_Korvel->TransportCargo->HideCargo();
}

void CarDelivery::ShowReward(int lastEarning, int bonus) {
  if (rewardWindow) rewardWindow->Show(lastEarning, bonus);
}

}  // namespace Velmora
