#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "jobs/catalogue/work_catalogue.h"
#include "player/pool.h"

namespace Velmora {

class CargoGroup;
class Collider;
class Icon;
class Player;

// The phase of the running cycle at a site.
enum class WorkStatus : int32_t { Undefined = -1, Working = 0, Checkpoint = 1, Comeback = 2 };

// An object shown for a job: a copy from the scene's pool, the server's increment id for another player's object (else
// 0), and the game time after which it goes (only in a site's timed list).
struct InstanceObjectWork {
  Pool::PoolObjClass obj;
  int id = 0;
  float time = 0;
};

// A job or service site of the island: its id and title, whether it must be built first, its tasks, and the objects
// and markers of the cycle that the player runs there. The server drives the cycle; the site places what it says and
// reports each finished step. A tuning garage is such a site with `isTuning` set: driving into its zone offers the
// garage, which hears the two events.
class Work : public Component {
 public:
  Work() = default;
  // A site as the catalogue authors it.
  explicit Work(const WorkSite& site);

  // Every live site; the first job site with the id, or null. A tuning garage's zone is never found by its id.
  static Work* Find(int id);
  static const std::vector<Ref<Work>>& worksList();

  // Seconds of the work bar for a task of this site.
  float GetProgressBarDuration(int taskIndex) const;
  // Null for an index outside the tasks.
  const WorkTask* Task(int taskIndex) const;

  // The task that the server assigned, and the foot cycles.
  void getWorkResult(int taskIndex, int positionIndex, WorkTaskType type, Player& player);
  void GoToItemWork(int taskIndex, int positionIndex, bool withoutItem, Player& player);
  void GoToWarehouseWork(int taskIndex, Player& player);
  void SpawnObject(const WorkTask& task, int positionIndex);
  void getWorkReload(int positionIndex, WorkTaskType type, int count, int money, Player& player);
  void getWorkWarehouse(int position1, int position2, int position3, Player& player);
  void getWorkEnd(Player& player);
  void Remove_instance_Object_Work_player();
  void Remove_instance_waypoint_Green_Work_player();
  void Remove_instance_waypoint_Yellow_Work_player();
  // Other players' work objects.
  void AddObjectPlayerWork(int taskIndex, int positionIndex, int incrementId, Player& player);
  void RemoveObjectPlayerWork(int incrementId);

  // The car delivery cycles.
  void getWorkDelivery(int positionIndex, Player& player);
  void getWorkDelivery_AddLinePoints(int positionIndex, Player& player, const std::string& line, int lineTime);
  void GetWorkDeliveryOk(int positionIndex, Player& player);
  void getWorkDeliveryReload(int positionIndex, int count, int money, int lastEarning, int bonus, int resourceCount,
                             Player& player);
  void getWorkDeliveryReload_AddLinePoints(int positionIndex, int count, int money, int lastEarning, int bonus,
                                           Player& player, const std::string& line, int lineTime);
  void SetLinePositions(const std::string& line);
  void SetCargoOnStartPoint();
  void SetCargoOnEndPoint();
  void SetForkliftWayRepeat();
  void ClearWarehouseCargo();

  // The origin has moved by `shift`: the cargo stacks follow.
  void DifferencePositions(Vec3 shift);

  Ref<Player> player;
  std::vector<InstanceObjectWork> instanceObjectWorksList;      // timed: other players' objects and planted ones
  std::optional<InstanceObjectWork> instanceObjectWork_player;  // the item to harvest now
  std::optional<InstanceObjectWork> instance_waypoint_Green_Work_player;   // where to work or deliver
  std::optional<InstanceObjectWork> instance_waypoint_Yellow_Work_player;  // the warehouse, the car or the way back
  std::optional<InstanceObjectWork> ObjectOnStart;                         // the cargo stack at the start point
  std::vector<InstanceObjectWork> ObjectsOnWarehouse;                      // cargo stacks at the end point
  int _currentCargoId = 0;
  Ref<CargoGroup> CargoGroupOnStart;
  Ref<CargoGroup> CargoGroupWarehouse;

  int id = -1;
  int idNumber = 0;
  std::string _mapIcon;
  Ref<Icon> rectTransformMiniMap;  // the site's icon on the map, once the site has started
  std::string title;               // the title is the term "Work/" + title
  int professionId = -1;
  std::vector<WorkTask> tasks;
  WorkStatus Status = WorkStatus::Undefined;
  int mineResourcesId = -1;
  int work_linePositions_index = 0;
  int work_linePositions_time = 0;
  std::vector<int> work_linePositions_list;
  bool isBuild = false;    // must be built before it works
  Ref<Object> build_zona;  // shown while unbuilt
  Ref<Object> build_waypoint;
  std::array<int, 6> resources_for_build{};
  int create_exp_add = 0;
  bool isBuild_Ok = false;  // has been built
  bool isOkWorkBuilding = false;
  bool isTuning = false;
  // Where a car stands inside, where the camera looks from, and where the car comes out again; at a pier, where the
  // boat on show floats and the pivot of the camera that circles it. Local.
  Ref<Object> pier_spawn_pos;
  Ref<Object> pier_camera_pos;
  Ref<Object> pier_spawn_pos_star;
  // A pier's points where a bought boat is put in the water. Local.
  std::vector<Ref<Object>> pier_spawn_boats_pos;

  // When the player's own car comes into the zone with its first collider, and leaves it with its last.
  Event<Work&> OnOwnCarEntered;
  Event<> OnOwnCarLeft;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnZoneEnter(Collider& other);
  void OnZoneExit(Collider& other);

  int _carCollidersInside = 0;  // of the player's own car
};

}  // namespace Velmora
