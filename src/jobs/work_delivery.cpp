// The car delivery cycles at a site: the legs that the server sends, the delivery line, and the cargo stacks of the
// forklift and the loader.

#include <charconv>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "jobs/car_delivery.h"
#include "jobs/cargo_group.h"
#include "jobs/delivery_markers.h"
#include "jobs/player_works.h"
#include "jobs/work.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "player/pool.h"
#include "protocol/network.h"
#include "vehicles/driving/korvel_truck_trailer.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/hud/ui_music_player.h"

namespace Velmora {
namespace {

// Kilograms of a trailer without and with its load.
constexpr float kTrailerUnloaded = 2000, kTrailerLoaded = 5000;
// A share of massCarStart and not of the present mass, so unloading twice in a row does not halve
// the vehicle again.
constexpr float kUnloadedShare = 0.5f;  // of the vehicle's own mass at spawn

void DebugLog(std::string_view line) {
  if (Network::isTestDebugLog) Log::Info("{}", line);
}

// The indexes of a line that name a delivery position of the task; a broken piece is skipped.
std::vector<int> ParseLine(const std::string& line, int pointCount) {
  std::vector<int> indexes;
  std::string_view rest = line;
  // With pointCount 5, the line "3,,7,1" gives {3, 1}: the empty piece does not parse and 7 is out
  // of range. The order of the line is kept, and a point may occur more than once.
  while (!rest.empty()) {
    // Without a further comma, find gives npos and substr takes the whole rest as the last piece.
    const std::string_view piece = rest.substr(0, rest.find(','));
    // The extra 1 takes the comma along. The last piece has none, and removing more than the view
    // holds is undefined, hence the min.
    rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    int index = -1;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), index);
    // The number has to fill the whole piece, so "2x" is skipped and not read as 2. from_chars
    // does not skip leading spaces either, so " 2" is skipped too.
    if (error != std::errc() || end != piece.data() + piece.size() || index < 0 || index >= pointCount) {
      Log::Warning("The delivery line \"{}\" has a bad point \"{}\"", line, piece);
      continue;
    }
    indexes.push_back(index);
  }
  return indexes;
}

// The task being done here, or null with a log line.
const WorkTask* CurrentTask(const Work& work, const Player& player) {
  if (player.currentWorkTask < 0 || player.currentWorkTask >= std::ssize(work.tasks)) {
    Log::Error("Site {} has no task {}", work.id, player.currentWorkTask);
    return nullptr;
  }
  const WorkTask& task = work.tasks[player.currentWorkTask];
  // Callers go on to index positions_Warehouse_Delivery and to handle the car, so a foot task
  // stops here.
  if (!task.IsCarDelivery()) {
    Log::Error("Task {} of site {} is not a car delivery", player.currentWorkTask, work.id);
    return nullptr;
  }
  return &task;
}

bool IsDeliveryPoint(const Work& work, const WorkTask& task, int index) {
  if (index >= 0 && index < std::ssize(task.positions_Warehouse_Delivery)) return true;
  Log::Error("Site {} has no delivery point {}", work.id, index);
  return false;
}

// The vehicle's load: on (true) or off, by its mass and its load object.
void SetLoad(Work& work, Player& player, bool loaded) {
  Korvel_VehicleController* car = player.car_Korvel.Get();
  if (!car) return;
  // With a trailer attached, the load changes the trailer's mass only, and the car keeps its own.
  if (car->isAttachedTrailer && car->attachedTrailer && car->attachedTrailer->rigid) {
    car->attachedTrailer->rigid->SetMass(loaded ? kTrailerLoaded : kTrailerUnloaded);
  } else if (car->rigid && (loaded || work.professionId != 13)) {
    // A vehicle with massCarStart 1800 weighs 900 unloaded and 1800 loaded. Profession 13 is left
    // out of the unloading half: its vehicle can be set to full mass here but is not lightened.
    car->rigid->SetMass(car->massCarStart * (loaded ? 1 : kUnloadedShare));
  }
  if (car->loadObject) car->loadObject->SetActive(loaded);
}

// A cargo stack stands outside the pool, which follows the floating origin: the site moves its stacks itself.
void KeepApart(Player& player, const InstanceObjectWork& stack) {
  // The stack keeps its world pose under the new parent, so it does not jump. From then on
  // DifferencePositions has to move it. Without a CarDelivery or its stacks parent, it stays where
  // it was taken.
  if (const Ref<CarDelivery> delivery = player.Find<CarDelivery>(); delivery && delivery->stacks) {
    stack.obj.trans->SetParent(&*delivery->stacks, Keep::WorldPose);
  }
}

// The legs to a delivery point pass 1 and the way back passes 2.
void UpdateWidget(Player& player, int type) {
  if (const Ref<PlayerWorks> works = player.Find<PlayerWorks>()) works->UpdateWorkWidget(type);
}

void SetControl(Player& player, bool on) {
  if (player.car_Korvel) player.car_Korvel->canControl = on;
}

}  // namespace

// The pieces are checked against the player's current task, so `player` and its currentWorkTask
// must be set before this call; otherwise the list ends up empty. The index restarts at 0 in
// either case.
void Work::SetLinePositions(const std::string& line) {
  work_linePositions_index = 0;
  work_linePositions_list.clear();
  if (player && player->currentWorkTask >= 0 && player->currentWorkTask < std::ssize(tasks)) {
    work_linePositions_list = ParseLine(line, std::ssize(tasks[player->currentWorkTask].positions_Warehouse_Delivery));
  }
}

// A leg that the server sends with its line: the line and its time are kept when the point and at least one of the
// line's pieces name the task's delivery positions.
static bool TakeLine(Work& work, Player& player, int positionIndex, const std::string& line, int lineTime) {
  const WorkTask* task = CurrentTask(work, player);
  if (!task || !IsDeliveryPoint(work, *task, positionIndex)) return false;
  // This parse is only a test. It runs before anything is stored, so a refused leg leaves the
  // site's player, time and line as they were.
  if (ParseLine(line, std::ssize(task->positions_Warehouse_Delivery)).empty()) {
    Log::Error("Site {} got an empty delivery line \"{}\"", work.id, line);
    return false;
  }
  // Must come before SetLinePositions, which reads the task through the site's own player.
  work.player = player;
  work.work_linePositions_time = lineTime;
  work.SetLinePositions(line);
  return true;
}

void Work::getWorkDelivery_AddLinePoints(int positionIndex, Player& player, const std::string& line, int lineTime) {
  // The line is stored first because placing the first marker reads it. If it is refused, the leg
  // does not start and the status stays.
  if (TakeLine(*this, player, positionIndex, line, lineTime)) getWorkDelivery(positionIndex, player);
}

// The marker of a leg's first point, and the cargo stacks where the line has them. False when there is no line.
static bool PlaceFirstMarker(Work& work, const WorkTask& task, Player& player, int positionIndex, bool isReload) {
  // The old marker goes before the new one is worked out, so each early return below leaves the
  // site without a green marker.
  work.Remove_instance_waypoint_Green_Work_player();
  const bool isLoader = Delivery::IsLoaderTask(work, task);
  Vec3 at;
  Quat rotation(1, 0, 0, 0);
  int slot = task.waypoint_Green_id;
  // A single cargo goes straight to the point that the server named; no line is read for it.
  if (task.Type() == WorkTaskType::SingleCargoCarDelivery) {
    const MyTransform& point = task.positions_Warehouse_Delivery[positionIndex];
    at = player.ToLocal(point.position);
    rotation = point.localRotation;
  } else {
    if (task.Type() == WorkTaskType::MultiCargoCarDelivery) {
      // Here the line is authored with the delivery point, and it replaces whatever list the site
      // held. The other line tasks use the list that is already stored.
      work.SetLinePositions(task.positions_Warehouse_Delivery[positionIndex].linePositions);
    }
    if (work.work_linePositions_list.empty()) {
      Log::Error("Site {} has no delivery line for point {}", work.id, positionIndex);
      return false;
    }
    if (isLoader || Delivery::IsForklift(work)) {
      // The start stack comes first: it draws _currentCargoId, which the end stack takes over, and
      // it repeats the line once for each cargo.
      work.SetCargoOnStartPoint();
      if (Delivery::IsForklift(work)) work.SetCargoOnEndPoint();
      if (!work.CargoGroupOnStart) return false;
      // The marker stands at the stack's own green point, not at the line's point, so the group
      // must exist by now.
      at = work.CargoGroupOnStart->GreenPoint().Position();
      rotation = work.CargoGroupOnStart->GreenPoint().Rotation();
    } else {
      // A fresh line has index 0, so {4, 2, 7} starts at point 4. The clamp keeps a larger index
      // on the last entry: 5 would give point 7.
      const int line = std::clamp<int>(work.work_linePositions_index, 0, std::ssize(work.work_linePositions_list) - 1);
      const MyTransform& point = task.positions_Warehouse_Delivery[work.work_linePositions_list[line]];
      at = player.ToLocal(point.position);
      rotation = point.localRotation;
      if (task.Type() == WorkTaskType::Refueling) {
        // Refuelling picks its object on the first leg and on each next one, while profession 13
        // does so on the first leg only and then uses waypoint_Green_id.
        slot = Delivery::RandomObject(task, slot);
      } else if (work.professionId == 13 && !isReload) {
        slot = Delivery::RandomObject(task, slot);
      }
    }
  }
  InstanceObjectWork marker = Delivery::Take(slot, at, rotation);
  if (!marker.obj.trans) return false;
  work.instance_waypoint_Green_Work_player = marker;
  // On a factory's next leg the marker object is still placed and kept; only this call is left
  // out.
  if (!(isReload && Delivery::IsFactory(work))) Delivery::ShowGreen(player, at, !isLoader);
  return true;
}

// Starts the first leg. Task and point are checked before anything changes, so a bad message
// leaves the running state alone.
void Work::getWorkDelivery(int positionIndex, Player& player) {
  DebugLog("Work. getWorkDelivery");
  Log::Info("Work. getWorkDelivery. idPos = {}", positionIndex);
  const WorkTask* task = CurrentTask(*this, player);
  if (!task || !IsDeliveryPoint(*this, *task, positionIndex)) return;
  // Needed before PlaceFirstMarker: SetLinePositions and both cargo methods work through this
  // member and do nothing useful while it is null.
  this->player = player;
  Status = WorkStatus::Checkpoint;
  if (player.uI_Music_Player) player.uI_Music_Player->GetObject().SetActive(false);
  player.currentWorkPos = positionIndex;
  PlaceFirstMarker(*this, *task, player, positionIndex, false);
  UpdateWidget(player, 1);
}

// The goods are delivered. Either the player drives back to a yellow marker at one of the task's
// `positions`, or, for a task without a way back, the server is told at once.
void Work::GetWorkDeliveryOk(int positionIndex, Player& player) {
  DebugLog("Work. getWorkDeliveryOk");
  const WorkTask* task = CurrentTask(*this, player);
  if (!task) return;
  // The index counts in `positions`, not in the delivery positions, and it is only checked when a
  // way back will use it.
  if (!task->WithoutComeback && (positionIndex < 0 || positionIndex >= std::ssize(task->positions))) {
    return Log::Error("Site {} has no return point {}", id, positionIndex);
  }
  Status = WorkStatus::Comeback;
  SetControl(player, true);
  player.isOkDelivery = false;
  UpdateWidget(player, 2);
  SetLoad(*this, player, false);
  if (task->WithoutComeback) {
    // There is no return point to reach, so the step that the way back would end with is reported
    // here, and no yellow marker is placed.
    player.network->Send(ServerAction::ChangeWorkStatusComeback, PacketWriteRequest().addInt(0));
    return;
  }
  Remove_instance_waypoint_Yellow_Work_player();
  const MyTransform& point = task->positions[positionIndex];
  InstanceObjectWork marker =
      Delivery::Take(task->waypoint_Yellow_id, player.ToLocal(point.position), point.localRotation);
  if (!marker.obj.trans) return;
  instance_waypoint_Yellow_Work_player = marker;
  Delivery::ShowYellow(player, marker.obj.trans->Position(), true);
}

// Starts each further leg: it stores the new totals, places the next marker, loads the vehicle
// again, and then either shows the reward or, at a factory, updates the resources.
void Work::getWorkDeliveryReload(int positionIndex, int count, int money, int lastEarning, int bonus, int resourceCount,
                                 Player& player) {
  const WorkTask* task = CurrentTask(*this, player);
  if (!task || !IsDeliveryPoint(*this, *task, positionIndex)) return;
  this->player = player;
  // Stored before the marker is placed, because SetCargoOnEndPoint picks the unloading place from
  // workCount.
  player.workCount = count;
  player.workMoney = money;
  if (player.playerUI) player.playerUI->UpdateMoney();
  if (player.playerUI) player.playerUI->UpdateWorkResources();
  DebugLog("Work. getWorkDeliveryReload");
  Log::Info("Work. getWorkDeliveryReload. idPos = {}", positionIndex);
  player.currentWorkPos = positionIndex;
  Status = WorkStatus::Checkpoint;
  PlaceFirstMarker(*this, *task, player, positionIndex, true);
  SetControl(player, true);
  player.isOkDelivery = false;
  UpdateWidget(player, 1);
  SetLoad(*this, player, true);

  // Sites other than factories are done after the reward; the resource amounts below concern
  // factories only.
  if (!Delivery::IsFactory(*this)) {
    if (const Ref<CarDelivery> delivery = player.Find<CarDelivery>(); delivery && delivery->rewardWindow) {
      delivery->ShowReward(lastEarning, bonus);
    }
    return;
  }
  // A factory's input and output resources, by profession: wood to boards, stone to blocks, scrap to metal.
  constexpr int kInput[] = {0, 1, 4}, kOutput[] = {2, 3, 5};
  if (professionId <= 8 && (player.currentWorkTask == 1 || player.currentWorkTask == 2)) {
    // The tables have three entries for professions 6 to 8, so this relies on IsFactory being
    // false for a lower id. For profession 7 and task 2 it reads kOutput[1], which is 3, and
    // resources[3] is replaced.
    const int resource = (player.currentWorkTask == 1 ? kInput : kOutput)[professionId - 6];
    // Works on a copy, so that the other amounts are passed on unchanged. resourceCount is the new
    // amount and is not added to the old one.
    std::array<int, kResourceTypeCount> resources = player.resources;
    resources[resource] = resourceCount;
    player.UpdateResources(resources[0], resources[1], resources[2], resources[3], resources[4], resources[5]);
  }
  if (player.currentWorkTask == 0) isOkWorkBuilding = true;
}

void Work::getWorkDeliveryReload_AddLinePoints(int positionIndex, int count, int money, int lastEarning, int bonus,
                                               Player& player, const std::string& line, int lineTime) {
  if (TakeLine(*this, player, positionIndex, line, lineTime)) {
    // This message carries no resource amount, hence the 0.
    getWorkDeliveryReload(positionIndex, count, money, lastEarning, bonus, 0, player);
  }
}

void Work::SetCargoOnStartPoint() {
  if (!player) return;
  const WorkTask* task = CurrentTask(*this, *player);
  if (!task || task->gameObjectIds.empty() || work_linePositions_list.empty()) {
    return Log::Error("Site {} has no cargo stack to load from", id);
  }
  // Drawn once and kept in the member, so that the stack at the end point comes from the same
  // slot.
  _currentCargoId = Delivery::RandomObject(*task, -1);
  Delivery::Return(ObjectOnStart);
  // Cleared before the new stack is taken, so a failed Take leaves null and PlaceFirstMarker can
  // tell.
  CargoGroupOnStart = nullptr;
  const int line = std::clamp<int>(work_linePositions_index, 0, std::ssize(work_linePositions_list) - 1);
  const MyTransform& point = task->positions_Warehouse_Delivery[work_linePositions_list[line]];
  InstanceObjectWork stack = Delivery::Take(_currentCargoId, player->ToLocal(point.position), point.localRotation);
  if (!stack.obj.trans) return;
  KeepApart(*player, stack);
  // Kept even if it turns out to have no CargoGroup, so that the next call still returns it to the
  // pool.
  ObjectOnStart = stack;
  CargoGroupOnStart = stack.obj.trans->Get<CargoGroup>();
  if (!CargoGroupOnStart) return Log::Error("Pool slot {} is no cargo stack", _currentCargoId);
  CargoGroupOnStart->Initialize(true);
  SetForkliftWayRepeat();
}

// Repeats the line once for each cargo of the start stack: {2, 5} with three cargos becomes {2, 5,
// 2, 5, 2, 5}. A second call would repeat the longer list, so it belongs on a freshly set line.
void Work::SetForkliftWayRepeat() {
  if (!CargoGroupOnStart || work_linePositions_list.empty()) return;
  // A copy is needed: the list is cleared, and a vector must not insert a range of its own
  // elements.
  const std::vector<int> once = work_linePositions_list;
  work_linePositions_list.clear();
  for (int copy = 0; copy < CargoGroupOnStart->CargosCount(); ++copy) {
    work_linePositions_list.insert(work_linePositions_list.end(), once.begin(), once.end());
  }
}

// Places the stack to unload onto. It uses _currentCargoId, so SetCargoOnStartPoint has to run
// first.
void Work::SetCargoOnEndPoint() {
  if (!player) return;
  const WorkTask* task = CurrentTask(*this, *player);
  if (!task || task->WarehousePositions.empty()) return Log::Error("Site {} has no place to unload at", id);
  const int places = std::ssize(task->WarehousePositions);
  // With 4 places, counts 0 to 3 fill places 0 to 3. At 4 the remainder is 0 again, so the full
  // row is cleared and place 0 is reused. At count 0 this step is skipped.
  if (player->workCount > 0 && player->workCount % places == 0) ClearWarehouseCargo();
  const MyTransform& point = task->WarehousePositions[player->workCount % places];
  InstanceObjectWork stack = Delivery::Take(_currentCargoId, player->ToLocal(point.position), point.localRotation);
  if (!stack.obj.trans) return;
  KeepApart(*player, stack);
  ObjectsOnWarehouse.push_back(stack);
  // Points at the newest stack only; the earlier ones stay in the list as scenery until the row is
  // cleared.
  CargoGroupWarehouse = stack.obj.trans->Get<CargoGroup>();
  if (CargoGroupWarehouse) CargoGroupWarehouse->Initialize(false);
}

// The list is emptied even when the pool is already gone. The group is dropped with it, since it
// belongs to one of the returned stacks.
void Work::ClearWarehouseCargo() {
  const Ref<Pool> pool = Pool::instance();
  for (const InstanceObjectWork& stack : ObjectsOnWarehouse) {
    if (pool) pool->RemovePoolObj(stack.obj);
  }
  ObjectsOnWarehouse.clear();
  CargoGroupWarehouse = nullptr;
}

void Work::DifferencePositions(Vec3 shift) {
  // The stacks move against the origin: if it shifts by 100 along x, a stack at 130 has to stand
  // at 30 to stay in the same place of the world.
  if (ObjectOnStart && ObjectOnStart->obj.trans) ObjectOnStart->obj.trans->Translate(-shift);
  for (const InstanceObjectWork& stack : ObjectsOnWarehouse) {
    if (stack.obj.trans) stack.obj.trans->Translate(-shift);
  }
}

}  // namespace Velmora
