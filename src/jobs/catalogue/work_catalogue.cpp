/*
 * Builds the job catalogue from JSON and answers index lookups on it. Parse hands each site to
 * ReadSite, which makes a frame from the site's position and heading and passes it to the task and
 * pier readers, so their points come out in world coordinates. Sites land at the index equal to
 * their id, one-time works must already be listed in id order, and factories are searched by
 * profession. A missing required key or a broken rule throws, so no partly read catalogue is
 * returned.
 */
#include "jobs/catalogue/work_catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/json_vectors.h"
#include "engine/services/built_in.h"

namespace Velmora {
namespace {

using Json = nlohmann::json;

// The site list grows to the highest id, so this holds it to 1000 entries at most.
constexpr int kMaxSiteId = 999;
constexpr int kResourceCount = 6;  // ResourceType

const std::map<std::string, WorkTaskType> kTaskTypes = {
    {"Harvest", WorkTaskType::Harvest},
    {"Planting", WorkTaskType::Planting},
    {"SingleCargoCarDelivery", WorkTaskType::SingleCargoCarDelivery},
    {"MultiCargoCarDelivery", WorkTaskType::MultiCargoCarDelivery},
    {"Refueling", WorkTaskType::Refueling}};

// A site's frame: where its authored points are measured from.
struct Frame {
  Vec3 origin{0};
  Quat rotation{1, 0, 0, 0};
  float heading = 0;
};

// A point is authored in its site's frame ("at"), or where the site's frame does not reach, such as a depot across the
// island, in the world's ("world", with a heading of its own).
MyTransform ReadPoint(const Json& entry, const Frame& frame) {
  MyTransform point;
  if (entry.contains("world")) {
    point.position = ReadVec3(entry.at("world"));
    point.localRotation = FromEuler(entry.value("pitch", 0.0f), entry.value("heading", 0.0f), 0);
  } else {
    // The offset is turned by the site's heading before the origin is added, so a site can be
    // moved or turned without touching its points. Headings add up: a point at 30 degrees in a
    // site at 90 faces 120. Pitch is taken as written.
    point.position = frame.origin + frame.rotation * ReadVec3(entry.at("at"));
    point.localRotation = FromEuler(entry.value("pitch", 0.0f), frame.heading + entry.value("heading", 0.0f), 0);
  }
  point.price = entry.value("price", -1);
  point.time = entry.value("time", -1);
  point.linePositions = entry.value("line", "");
  return point;
}

std::vector<MyTransform> ReadPoints(const Json& owner, const char* name, const Frame& frame) {
  std::vector<MyTransform> points;
  for (const Json& entry : owner.value(name, Json::array())) points.push_back(ReadPoint(entry, frame));
  return points;
}

// Every index that a delivery line names must be a delivery position of the task.
void CheckLines(const WorkSite& site, const WorkTask& task) {
  // Needs the task's deliveries to be read in full, since an index may name a later point.
  for (const MyTransform& point : task.positions_Warehouse_Delivery) {
    std::string_view line = point.linePositions;
    while (!line.empty()) {
      const std::string_view piece = line.substr(0, line.find(','));
      // Drops the piece and its comma; the last piece may have no comma, so the count is held to
      // what is left. "0,2" gives "0", then "2", and a trailing comma is accepted.
      line.remove_prefix(std::min(line.size(), piece.size() + 1));
      int index = -1;
      const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), index);
      // The end test refuses a piece that is only partly a number, such as "2x", and from_chars
      // skips no blanks, so "0, 2" fails at " 2".
      if (error != std::errc() || end != piece.data() + piece.size() || index < 0 ||
          index >= std::ssize(task.positions_Warehouse_Delivery)) {
        throw std::runtime_error(
            fmt::format("site {} has a delivery line \"{}\" with a bad point", site.id, point.linePositions));
      }
    }
  }
}

WorkTask ReadTask(const Json& entry, const Frame& frame) {
  WorkTask task;
  task.isResources = entry.value("isResources", false);
  task.id = entry.value("id", -1);
  task._type = kTaskTypes.at(entry.at("type"));
  task.titleTaskWidget = entry.at("title");
  task.titleTaskWidget_obj = entry.value("titleObj", "");
  task.titleTaskWidget_warehouse = entry.value("titleWarehouse", "");
  task.titleTaskWidget_car = entry.value("titleCar", "");
  task.time_task = entry.value("time", -1);
  task.idAnimationWork = entry.value("animation", -1);
  task.WorkItem = entry.value("item", -1);
  task.WorkHat = entry.value("hat", -1);
  task.WorkHandCargo = entry.value("handCargo", -1);
  task.WithoutComeback = entry.value("withoutComeback", false);
  task.positions = ReadPoints(entry, "positions", frame);
  if (entry.contains("warehouse")) task.position_Warehouse = ReadPoint(entry.at("warehouse"), frame);
  if (entry.contains("booster")) task.position_Booster = ReadPoint(entry.at("booster"), frame);
  task.waypoint_Green_id = entry.value("green", -1);
  task.waypoint_Yellow_id = entry.value("yellow", -1);
  task._spawnObjectAfterProgressBar = entry.value("spawnAfterBar", false);
  task.gameObjectIds = entry.value("objects", std::vector<int>());
  task.positions_Warehouse_Delivery = ReadPoints(entry, "deliveries", frame);
  task.WarehousePositions = ReadPoints(entry, "warehousePositions", frame);
  task.carId = entry.value("car", -1);
  const auto reward = entry.value("reward", std::array<int, 2>{0, 0});
  task.rewardMin = reward[0];
  task.rewardMax = reward[1];
  return task;
}

PierPoints ReadPier(const WorkSite& site, const Json& entry, const Frame& frame) {
  PierPoints pier{.camera = ReadPoint(entry.at("camera"), frame),
                  .spawn = ReadPoint(entry.at("spawn"), frame),
                  .launches = ReadPoints(entry, "launches", frame),
                  .boats = entry.value("boats", std::vector<int>()),
                  .uniqueBoats = entry.value("uniqueBoats", std::vector<int>())};
  if (pier.launches.empty()) throw std::runtime_error(fmt::format("the pier of site {} launches nowhere", site.id));
  // Unique boats must be among the shown ones: boats 3 and 5 with unique 5 pass, with unique 7
  // they throw.
  for (int unique : pier.uniqueBoats) {
    if (std::ranges::find(pier.boats, unique) == pier.boats.end())
      throw std::runtime_error(
          fmt::format("the pier of site {} keeps boat {} apart but does not show it", site.id, unique));
  }
  return pier;
}

WorkSite ReadSite(const Json& entry) {
  WorkSite site;
  site.id = entry.at("id");
  site.idNumber = entry.value("number", 0);
  site.title = entry.at("title");
  site.professionId = entry.at("profession");
  site.mapIcon = entry.value("mapIcon", "");
  site.position = ReadVec3(entry.at("at"));
  site.heading = entry.value("heading", 0.0f);
  site.zoneRadius = entry.value("zone", site.zoneRadius);
  site.place = entry.value("place", "");
  site.mineResourcesId = entry.value("resource", -1);
  site.isBuild = entry.value("isBuild", false);
  site.resources_for_build = entry.value("resourcesForBuild", site.resources_for_build);
  site.create_exp_add = entry.value("buildExp", 0);
  if (std::ranges::any_of(site.resources_for_build, [](int need) { return need < 0; }) || site.create_exp_add < 0) {
    throw std::runtime_error(fmt::format("site {} has a negative building need", site.id));
  }
  // Built only once position and heading are set, as the tasks and the pier below are placed by
  // it.
  const Frame frame{site.position, FromEuler(0, site.heading, 0), site.heading};
  for (const Json& task : entry.value("tasks", Json::array())) {
    site.tasks.push_back(ReadTask(task, frame));
    CheckLines(site, site.tasks.back());
  }
  if (entry.contains("pier")) site.pier = ReadPier(site, entry.at("pier"), frame);
  return site;
}

WorkOneTimeSite ReadOneTime(const Json& entry) {
  // The default frame has origin 0, no rotation and heading 0, so "at" points pass through it as
  // world coordinates.
  const Frame world;
  WorkOneTimeSite work{entry.at("id"),
                       entry.at("title"),
                       entry.value("task", ""),
                       entry.value("mapIcon", ""),
                       ReadPoints(entry, "points", world),
                       ReadPoints(entry, "dropPoints", world)};
  // Scrap can share one drop point, so a single one is enough, while trucks are paired by index: 5
  // work points with 4 drop points throw. A work without work points passes.
  const bool dropsMissing =
      (work.id == WorkOneTimeKind::kScrap && work.warehousePoints.empty() && !work.workPoints.empty()) ||
      (work.id == WorkOneTimeKind::kTruck && work.warehousePoints.size() < work.workPoints.size());
  if (dropsMissing) throw std::runtime_error(fmt::format("one-time work {} lacks drop points", work.id));
  return work;
}

int ReadResource(const Json& entry, const char* name) {
  const int resource = entry.at(name);
  if (resource < 0 || resource >= kResourceCount)
    throw std::runtime_error(fmt::format("{} {} is no resource", name, resource));
  return resource;
}

FactoryKind ReadFactory(const Json& entry) {
  FactoryKind factory{.professionId = entry.at("profession"),
                      .inputResource = ReadResource(entry, "input"),
                      .outputResource = ReadResource(entry, "output"),
                      .inputPerBatch = entry.at("inputPerBatch"),
                      .outputPerBatch = entry.at("outputPerBatch"),
                      .batchSeconds = entry.at("batchSeconds"),
                      .outputCapacity = entry.at("outputCapacity")};
  // The negated test refuses a NaN duration too, which a plain "<= 0" would let through. The store
  // must fit at least one batch: capacity 4 with 5 per batch throws.
  if (factory.inputPerBatch <= 0 || factory.outputPerBatch <= 0 || !(factory.batchSeconds > 0) ||
      factory.outputCapacity < factory.outputPerBatch) {
    throw std::runtime_error(fmt::format("the factory of profession {} cannot run", factory.professionId));
  }
  return factory;
}

}  // namespace

WorkCatalogue WorkCatalogue::Parse(std::string_view text) {
  const Json json = Json::parse(text);
  WorkCatalogue catalogue;
  // The sites stand in groups by kind of work, each in any order; a site's place in the list is its id.
  for (const auto& [group, entries] : json.at("sites").items()) {
    for (const Json& entry : entries) {
      WorkSite site = ReadSite(entry);
      if (site.id < 0 || site.id > kMaxSiteId)
        throw std::runtime_error(fmt::format("site {} is out of range", site.id));
      // A site with id 5 read first makes six entries, of which 0 to 4 keep the default id -1
      // until their own site arrives; a lower id later does not shrink the list.
      if (site.id >= std::ssize(catalogue.sites)) catalogue.sites.resize(site.id + 1);
      if (catalogue.sites[site.id].id >= 0) throw std::runtime_error(fmt::format("site {} is there twice", site.id));
      catalogue.sites[site.id] = std::move(site);
    }
  }
  for (const Json& entry : json.value("oneTimeWorks", Json::array())) {
    catalogue.oneTimeWorks.push_back(ReadOneTime(entry));
    // The new entry is already in the list, so size less one is its index: the third must have id
    // 2. OneTimePoint relies on this when it indexes by kind.
    if (catalogue.oneTimeWorks.back().id != std::ssize(catalogue.oneTimeWorks) - 1) {
      throw std::runtime_error(fmt::format("one-time work {} is not at its index", catalogue.oneTimeWorks.back().id));
    }
  }
  for (const Json& entry : json.value("factories", Json::array())) {
    catalogue.factories.push_back(ReadFactory(entry));
    // The count includes the entry just added, hence above 1. Factory returns the first match, so
    // a second one could not be reached.
    if (std::ranges::count(catalogue.factories, catalogue.factories.back().professionId, &FactoryKind::professionId) >
        1) {
      throw std::runtime_error(fmt::format("profession {} has two factories", catalogue.factories.back().professionId));
    }
  }
  return catalogue;
}

// Task 0 of profession 1 takes 8 seconds and task 1 of profession 16 takes 1; the rest take 4,
// including indexes that no site offers, as nothing is looked up.
float WorkBarSeconds(int professionId, int taskIndex) {
  if (professionId == 1 && taskIndex == 0) return 8;
  if (professionId == 16 && taskIndex == 1) return 1;
  return 4;
}

const WorkCatalogue& WorkCatalogue::BuiltIn() {
  // Before :: only types and namespaces are looked up, so this BuiltIn is not the function itself.
  // Should Parse throw, the static stays uninitialised and the next call tries again.
  static const WorkCatalogue catalogue = Parse(BuiltIn::Read("data/works.json"));
  return catalogue;
}

const WorkSite* WorkCatalogue::Site(int id) const { return id >= 0 && id < std::ssize(sites) ? &sites[id] : nullptr; }

const FactoryKind* WorkCatalogue::Factory(int professionId) const {
  const auto found = std::ranges::find(factories, professionId, &FactoryKind::professionId);
  return found == factories.end() ? nullptr : &*found;
}

// Entries for unused ids have no tasks, so they give null for every index, like an id beyond the
// list. The pointer goes into the catalogue's own vectors and lasts while they are unchanged.
const WorkTask* WorkCatalogue::Task(int siteId, int taskIndex) const {
  const WorkSite* site = Site(siteId);
  return site && taskIndex >= 0 && taskIndex < std::ssize(site->tasks) ? &site->tasks[taskIndex] : nullptr;
}

const MyTransform* WorkCatalogue::OneTimePoint(int kind, int point) const {
  if (kind < 0 || kind >= std::ssize(oneTimeWorks)) return nullptr;
  const std::vector<MyTransform>& points = oneTimeWorks[kind].workPoints;
  return point >= 0 && point < std::ssize(points) ? &points[point] : nullptr;
}

}  // namespace Velmora
