#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Velmora {

// The cycle that a task runs.
enum class WorkTaskType : int16_t {
  Harvest = 0,
  Planting = 1,
  SingleCargoCarDelivery = 2,
  MultiCargoCarDelivery = 3,
  Refueling = 4,
};

// A point of a site or of a one-time work, in world coordinates.
struct MyTransform {
  Vec3 position{0};
  Quat localRotation{1, 0, 0, 0};
  int price = -1;
  int time = -1;              // seconds allowed for the leg to this point
  std::string linePositions;  // indexes into the task's delivery positions, joined by ","
};

// One task that a site offers, by its index in the site's list.
struct WorkTask {
  bool isResources = false;  // pays in the site's resource, not in money
  int id = -1;
  WorkTaskType _type = WorkTaskType::Harvest;
  // Term suffixes below "Work/": the task's name, and the hints to the item or delivery point, to the warehouse or
  // back, and to the car.
  std::string titleTaskWidget, titleTaskWidget_obj, titleTaskWidget_warehouse, titleTaskWidget_car;
  int time_task = -1;  // seconds
  int idAnimationWork = -1;
  int WorkItem = -1;       // HandItem
  int WorkHat = -1;        // HatType
  int WorkHandCargo = -1;  // HandCargoType
  bool WithoutComeback = false;
  std::vector<MyTransform> positions;  // items, planting spots, or the car's place and return point
  MyTransform position_Warehouse;
  MyTransform position_Booster;
  int waypoint_Green_id = -1;  // slots of the scene's pool
  int waypoint_Yellow_id = -1;
  bool _spawnObjectAfterProgressBar = false;
  std::vector<int> gameObjectIds;  // slots of the scene's pool
  std::vector<MyTransform> positions_Warehouse_Delivery;
  std::vector<MyTransform> WarehousePositions;

  // What only the server reads: the work car of a car task, and the pay of a cycle.
  int carId = -1;
  int rewardMin = 0;
  int rewardMax = 0;

  WorkTaskType Type() const { return _type; }
  int TypeId() const { return static_cast<int>(_type); }
  bool IsCarDelivery() const {
    return _type == WorkTaskType::SingleCargoCarDelivery || _type == WorkTaskType::MultiCargoCarDelivery ||
           _type == WorkTaskType::Refueling;
  }
  bool HasBooster() const { return _type == WorkTaskType::Harvest || _type == WorkTaskType::Planting; }
};

// What the boat showroom of a pier shows, and where: the camera's pivot, the spot on the water where the boat on show
// floats, and the points where a bought boat is put in the water. World coordinates; the heights of the spot and the
// launch points are the waves', found where they are used.
struct PierPoints {
  MyTransform camera;
  MyTransform spawn;
  std::vector<MyTransform> launches;
  std::vector<int> boats;        // catalogue ids in showroom order
  std::vector<int> uniqueBoats;  // of those, the ones shown only to an owner, which are not sold here
};

// A job or service site as authored: the id is its index in the catalogue.
struct WorkSite {
  int id = -1;
  int idNumber = 0;   // shown after the title
  std::string title;  // the title is the term "Work/" + title
  int professionId = -1;
  std::string mapIcon;       // the name of its icon on the map, empty for none
  Vec3 position{0};          // world; the site's frame, in which its points are authored
  float heading = 0;         // degrees
  float zoneRadius = 6;      // metres of the area in which the action button offers the site
  std::string place;         // the world plan's place on whose ground it stands; empty when it has a yard of its own
  int mineResourcesId = -1;  // ResourceType that a resource task yields
  bool isBuild = false;      // must be built before it works
  std::array<int, 6> resources_for_build{};  // by ResourceType
  int create_exp_add = 0;
  std::vector<WorkTask> tasks;
  std::optional<PierPoints> pier;  // a pier's showroom; only profession 12 has one
};

// The kinds of one-time work, which are their indexes in the catalogue and travel on the wire.
namespace WorkOneTimeKind {
inline constexpr int kScrap = 0;  // collected on foot and carried to the nearest drop point
inline constexpr int kTruck = 1;  // a truck taken to the drop point of the same index
inline constexpr int kChest = 2;  // opened on the spot
// Chest points priced at least this hold the big chest, which the map does not show.
inline constexpr int kBigChestPrice = 2000;
}  // namespace WorkOneTimeKind

// An errand that can be done once at each of its points until the server makes them available again. Its index is
// its kind (WorkOneTimeKind).
struct WorkOneTimeSite {
  int id = -1;
  std::string title;    // "Work/" + title
  std::string zadanie;  // "Work/" + zadanie: the task's text
  std::string mapIcon;
  std::vector<MyTransform> workPoints;
  std::vector<MyTransform> warehousePoints;
};

// What a factory makes, shared by every site of its profession (6 sawmill, 7 block factory, 8 steel works): each batch
// takes `inputPerBatch` of the input resource and, `batchSeconds` later, adds `outputPerBatch` of the output, while
// the output store keeps below `outputCapacity`. Only the server runs them; the client shows what it sends.
struct FactoryKind {
  int professionId = -1;
  int inputResource = -1;   // ResourceType
  int outputResource = -1;  // ResourceType
  int inputPerBatch = 0;
  int outputPerBatch = 0;
  float batchSeconds = 0;
  int outputCapacity = 0;
};

// The factories list of the phone shows the factories of these professions, in this order, so a factory's index there
// is its profession less the first. The last (9) is a site that is built but makes nothing.
inline constexpr int kFactoriesListFirstProfession = 6;
inline constexpr int kFactoriesListCount = 4;
// Once this site is built, what is priced in metal can be bought with it.
inline constexpr int kMetalWorkSiteId = 47;
// Seconds of the work bar at an item or a planting spot of a foot task, which the server also waits out before it
// takes the step.
float WorkBarSeconds(int professionId, int taskIndex);
// Seconds of the bar at a foot task's warehouse.
inline constexpr float kWarehouseBarSeconds = 2;

// The fare of a taxi ride between two stands: a coin for every 10 m or part of them.
inline int TaxiFare(Vec3 from, Vec3 to) { return static_cast<int>(std::ceil(Distance(from, to) / 10)); }

// The island's job sites and one-time works: data/works.json.
struct WorkCatalogue {
  static const WorkCatalogue& BuiltIn();
  // Throws for a malformed text, a site id used twice or out of range, a point index that a line names but the task
  // lacks, a one-time work out of its place, or a scrap work without a drop point or a truck work without one for each
  // of its points. Points of a site are authored in its frame (x right, z ahead, heading from the site's) and come out
  // in the world's; those of one-time works are the world's.
  static WorkCatalogue Parse(std::string_view json);

  // Null for an id that no site has.
  const WorkSite* Site(int id) const;
  const WorkTask* Task(int siteId, int taskIndex) const;
  // Null for a kind or a point that does not exist.
  const MyTransform* OneTimePoint(int kind, int point) const;
  // Null for a profession that runs no factory.
  const FactoryKind* Factory(int professionId) const;

  std::vector<WorkSite> sites;  // by id; an id that no site has leaves an entry whose id is -1
  std::vector<WorkOneTimeSite> oneTimeWorks;
  std::vector<FactoryKind> factories;  // the factories list's order
};

}  // namespace Velmora
