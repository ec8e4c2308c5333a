/*
 * Loads the tow errands from JSON and finds them by id. Parse checks timings, ids and rewards
 * while it reads, and an exception leaves the caller without partial data. BuiltIn keeps one
 * parsed copy for the whole run, so pointers from its Task() stay valid.
 */
#include "jobs/catalogue/delivery_task_data.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/services/built_in.h"

namespace Velmora {
namespace {

using Json = nlohmann::json;

Vec3 ReadVec3(const Json& json) {
  // An array with fewer than three numbers throws here.
  const auto [x, y, z] = json.get<std::array<float, 3>>();
  return {x, y, z};
}

DeliveryTaskPlace ReadPlace(const Json& json) {
  return {.position = ReadVec3(json.at("at")), .heading = json.value("heading", 0.0f)};
}

}  // namespace

DeliveryTaskData DeliveryTaskData::Parse(std::string_view text) {
  const Json json = Json::parse(text);
  DeliveryTaskData data;
  data._workCarId = json.at("workCarId");
  data._timeOffsetCheckPlayerPosition = json.at("checkSeconds");
  data.cooldownSeconds = json.at("cooldownSeconds");
  // Optional in the file: without it the member's own default of 15 stays.
  data.reachMetres = json.value("reachMetres", data.reachMetres);
  data._taskName = json.at("taskName");
  data._targetTaskDescription = json.at("targetTaskDescription");
  data._finishTaskDescription = json.at("finishTaskDescription");
  if (data._timeOffsetCheckPlayerPosition <= 0 || data.cooldownSeconds <= 0) {
    throw std::runtime_error("the tow errands' check interval and cooldown must be above 0");
  }
  std::set<int> ids;
  for (const Json& entry : json.at("tasks")) {
    DeliveryTaskEntry& task = data.tasks.emplace_back();
    task.id = entry.at("id");
    // insert() reports false in second when the id is already in the set, which is how a repeat is
    // caught.
    if (!ids.insert(task.id).second) throw std::runtime_error("tow errand " + std::to_string(task.id) + " twice");
    task.reward = entry.at("reward");
    if (task.reward < 1) throw std::runtime_error("tow errand " + std::to_string(task.id) + " pays nothing");
    task.startPoint = ReadPlace(entry.at("start"));
    task.finishPoint = ReadPlace(entry.at("finish"));
    for (const Json& target : entry.at("targets")) {
      // A target holds its car's place in its own "at" and "heading", with the truck's marker
      // beside them.
      task.targetPoints.push_back({.place = ReadPlace(target), .marker = ReadVec3(target.at("marker"))});
    }
  }
  return data;
}

const DeliveryTaskData& DeliveryTaskData::BuiltIn() {
  static const DeliveryTaskData data = Parse(Velmora::BuiltIn::Read("data/delivery_tasks.json"));
  return data;
}

const DeliveryTaskEntry* DeliveryTaskData::Task(int id) const {
  // Ids need not follow the order of the list, so they are searched for and not used as indexes.
  for (const DeliveryTaskEntry& task : tasks) {
    if (task.id == id) return &task;
  }
  return nullptr;
}

}  // namespace Velmora
