/*
 * Runs a job site: its trigger zone, its map icon, the pool objects placed at its task positions
 * and the player's progress through a job there. getWorkResult starts a job, getWorkReload and
 * getWorkWarehouse move it on, and getWorkEnd clears it; in between, the state lives in the
 * player's currentWork fields. GoToItemWork and GoToWarehouseWork set the next target, marked
 * green or yellow. Objects for the player's own target sit in single optional slots, while planted
 * ones and those of other players share a timed list that OnFrame empties.
 */
#include "jobs/work.h"

#include <algorithm>

#include "characters/character_animation_parameters.h"
#include "characters/movement/character_input.h"
#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hand_item_changer.h"
#include "characters/rig/hat_changer.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "jobs/player_works.h"
#include "jobs/work_objects.h"
#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "vehicles/car_player.h"

namespace Velmora {
namespace {

constexpr float kPlantedSeconds = 20;       // a planted object stands this long
constexpr float kOthersObjectSeconds = 35;  // another player's work object
constexpr int kHarvestCarried = 3;          // pieces in the arms on the way to the warehouse

// Dead references are dropped on each access, so readers don't meet a null site. That erasing also
// means that code looping over the list must not call Registry or worksList again, as its
// iterators could become invalid.
std::vector<Ref<Work>>& Registry() {
  static std::vector<Ref<Work>> works;
  std::erase_if(works, [](const Ref<Work>& work) { return !work; });
  return works;
}

// Whether the collider belongs to the player's own car.
bool IsOwnCar(const Player& player, const Collider& other) {
  return player.carPlayer && other.GetObject().IsInside(player.carPlayer->GetObject());
}

void DebugLog(const char* line) {
  if (Network::isTestDebugLog) Log::Info("{}", line);
}

// An object of the pool at a point of a site: the point is in the world, the object in the scene.
InstanceObjectWork Place(int slot, const MyTransform& point, const Player& player, bool randomYaw) {
  Pool& pool = *Pool::instance();
  InstanceObjectWork shown{pool.GetPoolObj(slot)};
  Quat rotation = point.localRotation;
  if (randomYaw) {
    Vec3 euler = ToEuler(rotation);
    euler.y = static_cast<float>(Random::Range(0, 360));
    rotation = FromEuler(euler);
  }
  shown.obj.trans->SetPose(player.ToLocal(point.position), rotation);
  return shown;
}

// The optional is emptied even when the pool is already gone, and an empty one is left as it is,
// so callers can release before each new placement without checking.
void Release(std::optional<InstanceObjectWork>& shown) {
  if (!shown) return;
  if (const Ref<Pool> pool = Pool::instance()) pool->RemovePoolObj(shown->obj);
  shown.reset();
}

// A slot of the pool that the scene has a template for, or -1.
int PickSlot(const std::vector<int>& slots) {
  // An empty list gives -1 without a log line, while a picked slot that is out of the pool's range
  // or has no template is logged. With 12 prefabs, slots 0 to 11 pass the range test.
  if (slots.empty()) return -1;
  const int slot = Random::Shared().Pick(slots);
  const Ref<Pool> pool = Pool::instance();
  if (!pool || slot < 0 || slot >= std::ssize(pool->poolPrefabs) || !pool->poolPrefabs[slot].go) {
    Log::Error("The scene's pool has no object in slot {}", slot);
    return -1;
  }
  return slot;
}

Map* MapOf(const Player& player) { return player.playerUI ? player.playerUI->map.Get() : nullptr; }

}  // namespace

Work::Work(const WorkSite& site)
    : id(site.id),
      idNumber(site.idNumber),
      _mapIcon(site.mapIcon),
      title(site.title),
      professionId(site.professionId),
      tasks(site.tasks),
      mineResourcesId(site.mineResourcesId),
      isBuild(site.isBuild),
      resources_for_build(site.resources_for_build),
      create_exp_add(site.create_exp_add) {}

const std::vector<Ref<Work>>& Work::worksList() { return Registry(); }

float Work::GetProgressBarDuration(int taskIndex) const { return WorkBarSeconds(professionId, taskIndex); }

// The tuning garage's zone is a site of its own kind, outside the job sites' numbering.
Work* Work::Find(int id) {
  for (const Ref<Work>& work : Registry()) {
    if (work->id == id && !work->isTuning) return &*work;
  }
  return nullptr;
}

// Null for an index outside the list, which includes the -1 that getWorkEnd leaves in
// currentWorkTask. The pointer reaches into `tasks` and holds only while that vector is unchanged.
const WorkTask* Work::Task(int taskIndex) const {
  return taskIndex >= 0 && taskIndex < std::ssize(tasks) ? &tasks[taskIndex] : nullptr;
}

void Work::OnWake() {
  if (std::ranges::none_of(Registry(), [this](const Ref<Work>& work) { return &*work == this; })) {
    Registry().emplace_back(*this);
  }
  if (auto* zone = GetObject().Get<Collider>()) {
    zone->OnTriggerEnter.Subscribe(this, &Work::OnZoneEnter);
    zone->OnTriggerExit.Subscribe(this, &Work::OnZoneExit);
  }
}

void Work::OnStart() {
  player = Player::instance();
  if (player) player->OnDifferencePosition.Subscribe(this, &Work::DifferencePositions);
  // The site's icon on the map and the minimap.
  const IconType icon = IconTypeNamed(_mapIcon);
  // A tuning zone gets no icon here, nor does a site whose icon name gives None. The site's
  // position is turned into world coordinates for the map, the reverse of ToLocal in Place.
  if (Map* map = player ? MapOf(*player) : nullptr; map && icon != IconType::None && !isTuning) {
    rectTransformMiniMap = map->CreateIcon(icon, player->ToWorld(GetObject().Position()), idNumber);
  }
}

void Work::OnDestroy() {
  std::erase_if(Registry(), [this](const Ref<Work>& work) { return &*work == this; });
}

// One timed object at most leaves a site in a frame.
void Work::OnFrame() {
  const double now = Time::Now();
  // An object planted at 100 s has a time of 120 and goes in the first frame after that. If three
  // have expired together, they go over three frames, the earliest in the list first.
  const auto expired =
      std::ranges::find_if(instanceObjectWorksList, [now](const auto& shown) { return shown.time < now; });
  if (expired == instanceObjectWorksList.end()) return;
  if (const Ref<Pool> pool = Pool::instance()) pool->RemovePoolObj(expired->obj);
  instanceObjectWorksList.erase(expired);
}

// A car has several colliders: it has come in with its first and gone out with its last.
void Work::OnZoneEnter(Collider& other) {
  const Ref<Player> player = Player::instance();
  // The count is raised last in the condition, so colliders that aren't the own car's don't touch
  // it. With three colliders it goes 0, 1, 2, 3, and only the step from 0 raises OnOwnCarEntered.
  if (!isTuning || !player || !IsOwnCar(*player, other) || _carCollidersInside++ > 0) return;
  OnOwnCarEntered(*this);
}

void Work::OnZoneExit(Collider& other) {
  const Ref<Player> player = Player::instance();
  if (!isTuning || !player || !IsOwnCar(*player, other) || _carCollidersInside == 0) return;
  if (--_carCollidersInside == 0) OnOwnCarLeft();
}

void Work::getWorkResult(int taskIndex, int positionIndex, WorkTaskType type, Player& player) {
  DebugLog("Work. getWorkResult");
  const WorkTask* task = Task(taskIndex);
  if (!task) return Log::Error("Site {} has no task {}", id, taskIndex);
  // The job's state is written only once the task is known to exist, and before the switch.
  // getWorkReload and getWorkWarehouse later take the task from currentWorkTask, so it has to
  // match the job started here.
  player.currentWork = *this;
  player.currentWorkTask = taskIndex;
  player.isWork = true;
  player.workResourceId = task->isResources ? mineResourcesId : -1;
  if (professionId >= 6 && professionId <= 9 && build_waypoint) build_waypoint->SetActive(false);

  switch (type) {
    case WorkTaskType::Planting: GoToWarehouseWork(taskIndex, player); break;
    case WorkTaskType::Harvest: GoToItemWork(taskIndex, positionIndex, false, player); break;
    default:
      // The player walks to the work car.
      Status = WorkStatus::Working;
      if (positionIndex >= 0 && positionIndex < std::ssize(task->positions)) {
        Release(instance_waypoint_Yellow_Work_player);
        instance_waypoint_Yellow_Work_player =
            Place(task->waypoint_Yellow_id, task->positions[positionIndex], player, false);
        if (Map* map = MapOf(player)) {
          map->SetActive_YellowWaypoint(true, instance_waypoint_Yellow_Work_player->obj.trans->Position(), false);
        }
      }
      break;
  }

  if (const Ref<PlayerWorks> works = player.Find<PlayerWorks>()) {
    works->HideActionButton();
    works->UpdateWorkWidget(0);
    works->PlaceBooster(task->position_Booster);
  }
  // booster_time is filled only while it is below 1, as after getWorkEnd has set it to 0, so a
  // value already running isn't overwritten. At 50 s it becomes 51.
  if (type != WorkTaskType::SingleCargoCarDelivery && !player.isBooster && player.booster_time < 1) {
    player.booster_time = static_cast<float>(Time::Now() + 1);
  }
}

// With `withoutItem` no object is placed and one already held is left alone; getWorkWarehouse uses
// this to mark its first position. If PickSlot finds nothing, the marker is still set.
void Work::GoToItemWork(int taskIndex, int positionIndex, bool withoutItem, Player& player) {
  Status = WorkStatus::Working;
  const WorkTask* task = Task(taskIndex);
  if (!task || positionIndex < 0 || positionIndex >= std::ssize(task->positions)) {
    return Log::Error("Site {} task {} has no position {}", id, taskIndex, positionIndex);
  }
  player.currentWorkPos = positionIndex;
  const MyTransform& point = task->positions[positionIndex];
  if (!withoutItem) {
    Remove_instance_Object_Work_player();
    if (const int slot = PickSlot(task->gameObjectIds); slot >= 0) {
      instanceObjectWork_player = Place(slot, point, player, true);
    }
  }
  // The old marker goes back to the pool before the new one is assigned, otherwise it would stay
  // in the scene with nothing left to release it.
  Release(instance_waypoint_Green_Work_player);
  instance_waypoint_Green_Work_player = Place(task->waypoint_Green_id, point, player, false);
  if (Map* map = MapOf(player)) {
    map->SetActive_GreenWaypoint(true, instance_waypoint_Green_Work_player->obj.trans->Position(), false);
  }
}

void Work::GoToWarehouseWork(int taskIndex, Player& player) {
  Status = WorkStatus::Checkpoint;
  const WorkTask* task = Task(taskIndex);
  if (!task) return;
  Release(instance_waypoint_Yellow_Work_player);
  instance_waypoint_Yellow_Work_player = Place(task->waypoint_Yellow_id, task->position_Warehouse, player, false);
  if (Map* map = MapOf(player)) {
    map->SetActive_YellowWaypoint(true, instance_waypoint_Yellow_Work_player->obj.trans->Position(), false);
  }
  if (!player.characterInput) return;
  if (const auto hats = player.characterInput->HatChanger()) hats->ChangeWorkHat(HatType{task->WorkHat}, true);
  if (const auto cargo = player.characterInput->HandCargoChanger()) {
    cargo->ChangeCargo(HandCargoType{task->WorkHandCargo});
    // What was harvested is carried to the warehouse; saplings are taken there.
    if (task->Type() == WorkTaskType::Harvest) cargo->SetCount(kHarvestCarried);
  }
}

// A planted object isn't tied to the player's next target: it goes into the timed list and stays
// when the job moves on or ends, until its 20 s are over.
void Work::SpawnObject(const WorkTask& task, int positionIndex) {
  if (task.Type() != WorkTaskType::Planting || positionIndex < 0 || positionIndex >= std::ssize(task.positions)) return;
  const int slot = PickSlot(task.gameObjectIds);
  if (slot < 0 || !player) return;
  InstanceObjectWork planted = Place(slot, task.positions[positionIndex], *player, true);
  planted.time = static_cast<float>(Time::Now() + kPlantedSeconds);
  // Growth has to start before the push_back, since `planted` has been moved from after it.
  if (auto* growing = planted.obj.trans->Get<Sprouting>()) growing->Sprout();
  instanceObjectWorksList.push_back(std::move(planted));
}

// Planting sends the player to the warehouse and harvesting to a new position; other types only
// take the new count and money. The task comes from the player, so getWorkResult must have run
// first.
void Work::getWorkReload(int positionIndex, WorkTaskType type, int count, int money, Player& player) {
  DebugLog("Work. getWorkReload");
  if (type == WorkTaskType::Planting) {
    GoToWarehouseWork(player.currentWorkTask, player);
  } else if (type == WorkTaskType::Harvest) {
    GoToItemWork(player.currentWorkTask, positionIndex, false, player);
  }
  player.workCount = count;
  player.workMoney = money;
  if (player.playerUI) player.playerUI->UpdateMoney();
  if (player.playerUI) player.playerUI->UpdateWorkResources();
  if (const Ref<PlayerWorks> works = player.Find<PlayerWorks>()) works->UpdateWorkWidget(1);
}

// The three positions are kept as a list, with index 0 as the current one, and the green marker is
// put at the first. With 4, 7 and 2 the player is sent to 4.
void Work::getWorkWarehouse(int position1, int position2, int position3, Player& player) {
  player.currentWorkPosList = {position1, position2, position3};
  player.currentWorkPosList_index = 0;
  player.currentWorkPos = position1;
  GoToItemWork(player.currentWorkTask, position1, true, player);
  if (const Ref<PlayerWorks> works = player.Find<PlayerWorks>()) works->UpdateWorkWidget(2);
}

void Work::getWorkEnd(Player& player) {
  DebugLog("Work. getWorkEnd");
  // The task is looked up before currentWorkTask returns to -1 further down, because the delivery
  // branch still depends on it.
  const WorkTask* task = Task(player.currentWorkTask);
  Remove_instance_Object_Work_player();
  Remove_instance_waypoint_Green_Work_player();
  Remove_instance_waypoint_Yellow_Work_player();
  ClearWarehouseCargo();

  const Ref<PlayerWorks> works = player.Find<PlayerWorks>();
  if (professionId >= 6 && professionId <= 9 && player.currentWorkTask == 0) {
    // Taking the flag and clearing it sends EndWorkThird once for each time it was set. Otherwise
    // the building marker that getWorkResult hid comes back, unless isBuild_Ok is set.
    if (std::exchange(isOkWorkBuilding, false)) {
      player.network->Send(ServerAction::EndWorkThird, PacketWriteRequest().addInt(id));
    } else if (build_waypoint && !isBuild_Ok) {
      build_waypoint->SetActive(true);
    }
  }
  if (task && task->IsCarDelivery()) {
    const Ref<Object> body = player.GetTransformPlayer();
    const Vec3 position = body ? body->Position() : Vec3(0);
    float heading = body ? body->Euler().y : 0;
    // A negative heading is brought up by one full turn: -90 is sent as 270.
    if (heading < 0) heading += 360;
    player.network->Send(ServerAction::EndWorkSecond, PacketWriteRequest()
                                                          .addBool(false)
                                                          .addFloat(position.x)
                                                          .addFloat(position.y)
                                                          .addFloat(position.z)
                                                          .addFloat(heading));
  } else if (works) {
    works->StopWorkAnimation();
  }

  if (player.characterInput) {
    if (const auto hats = player.characterInput->HatChanger()) hats->ChangeWorkHat(HatType::None, true);
    if (const auto cargo = player.characterInput->HandCargoChanger()) {
      cargo->ChangeCargo(HandCargoType::None);
      cargo->SetCount(0);
    }
  }
  player.workCount = 0;
  player.workMoney = 0;
  player.currentWorkTask = -1;
  player.isWork = false;
  player.workResourceId = -1;
  player.currentWork = nullptr;
  player.workStartTime = 0;
  player.isOkDelivery = false;
  player.currentWorkPosList.clear();
  player.currentWorkPosList_index = -1;
  player.booster_time = 0;
  if (player.playerUI && player.playerUI->progressBar) player.playerUI->progressBar->DisableProgressBar();
  if (works) {
    works->HideBooster();
    works->CloseWorkWidget();
    works->ShowActionButton();
  }
}

void Work::Remove_instance_Object_Work_player() { Release(instanceObjectWork_player); }

void Work::Remove_instance_waypoint_Green_Work_player() {
  Release(instance_waypoint_Green_Work_player);
  if (player) {
    if (Map* map = MapOf(*player)) map->SetActive_GreenWaypoint(false, Vec3(0), false);
  }
}

void Work::Remove_instance_waypoint_Yellow_Work_player() {
  Release(instance_waypoint_Yellow_Work_player);
  if (player) {
    if (Map* map = MapOf(*player)) map->SetActive_YellowWaypoint(false, Vec3(0), false);
  }
}

// The id is what RemoveObjectPlayerWork later searches for; if that call doesn't come, OnFrame
// removes the object after 35 s. The object keeps the point's own rotation, unlike an item placed
// for the local player.
void Work::AddObjectPlayerWork(int taskIndex, int positionIndex, int incrementId, Player& player) {
  DebugLog("Work. AddObjectPlayerWork");
  const WorkTask* task = Task(taskIndex);
  if (!task || positionIndex < 0 || positionIndex >= std::ssize(task->positions)) {
    return Log::Error("isError. workTaskId [{}] | tasks.Length [{}] | idPos [{}] | tasks[{}].positions.Length [{}]",
                      taskIndex, tasks.size(), positionIndex, taskIndex,
                      task ? std::to_string(task->positions.size()) : std::string("-1"));
  }
  const int slot = PickSlot(task->gameObjectIds);
  if (slot < 0) return;
  InstanceObjectWork shown = Place(slot, task->positions[positionIndex], player, false);
  shown.id = incrementId;
  shown.time = static_cast<float>(Time::Now() + kOthersObjectSeconds);
  instanceObjectWorksList.push_back(std::move(shown));
}

void Work::RemoveObjectPlayerWork(int incrementId) {
  DebugLog("Work. RemoveObjectPlayerWork");
  const auto found = std::ranges::find(instanceObjectWorksList, incrementId, &InstanceObjectWork::id);
  // An unknown id is a normal case: OnFrame may already have taken the object away when its time
  // ran out.
  if (found == instanceObjectWorksList.end()) return;
  if (const Ref<Pool> pool = Pool::instance()) pool->RemovePoolObj(found->obj);
  instanceObjectWorksList.erase(found);
}

}  // namespace Velmora
