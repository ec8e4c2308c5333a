/*
 * Reads the construction project from JSON and does the arithmetic on its stages. Parse refuses
 * bad requirements at load time, so the stages it returns each need something and hold no negative
 * field. Progress and requirements share one type, and IsComplete compares the two.
 */
#include "jobs/catalogue/construction_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/services/built_in.h"

namespace Velmora {

int ConstructionStage::Sum(std::initializer_list<int> fields) {
  // Added in 64 bits so that the sum cannot overflow before it is clamped: two fields of
  // 2,000,000,000 give 4,000,000,000, which becomes 2,147,483,647.
  int64_t sum = 0;
  for (const int field : fields) sum += field;
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int ConstructionStage::GetResource(ResourceType type) const {
  switch (type) {
    case ResourceType::Wood: return Wood;
    case ResourceType::Stone: return Stones;
    case ResourceType::Boards: return Boards;
    case ResourceType::Blocks: return Blocks;
    default: return 0;
  }
}

int* ConstructionStage::Resource(ResourceType type) {
  switch (type) {
    case ResourceType::Wood: return &Wood;
    case ResourceType::Stone: return &Stones;
    case ResourceType::Boards: return &Boards;
    case ResourceType::Blocks: return &Blocks;
    default: return nullptr;
  }
}

bool ConstructionStage::IsComplete(const ConstructionStage& target) const {
  const auto mine = Fields();
  const auto theirs = target.Fields();
  // Fields are compared one by one, so a surplus of wood does not make up for missing stone.
  for (int i = 0; i < kFields; ++i) {
    if (mine[i] < theirs[i]) return false;
  }
  return true;
}

bool ConstructionStage::IsNotZero() const {
  return std::ranges::any_of(Fields(), [](int field) { return field > 0; });
}

// The array order has to match the declaration order of the members, as in Fields(); Parse's
// kNames follows the same order.
ConstructionStage ConstructionStage::FromFields(const std::array<int, kFields>& f) {
  return {f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
}

const ConstructionData::Work* ConstructionData::WorkOfTask(int task) const {
  const auto found = std::ranges::find(works, task, &Work::task);
  return found == works.end() ? nullptr : &*found;
}

ConstructionData ConstructionData::Parse(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  ConstructionData data;
  data.siteId = json.at("site");
  const auto& icon = json.at("icon");
  data.iconPosition = {icon.at(0).get<float>(), icon.at(1).get<float>(), icon.at(2).get<float>()};
  static constexpr const char* kNames[] = {"wood", "stones", "boards", "blocks", "builder", "loader", "dumpTruck"};
  for (const auto& entry : json.at("stages")) {
    std::array<int, ConstructionStage::kFields> fields{};
    for (int i = 0; i < ConstructionStage::kFields; ++i) {
      // A field left out of the JSON counts as 0; a negative one is refused.
      fields[i] = entry.value(kNames[i], 0);
      if (fields[i] < 0) throw std::runtime_error(fmt::format("a stage needs {} {}", fields[i], kNames[i]));
    }
    const ConstructionStage stage = ConstructionStage::FromFields(fields);
    // The stage is not in the list yet, so the 1 makes the message count from 1.
    if (stage.IsZero()) throw std::runtime_error(fmt::format("stage {} needs nothing", data.stages.size() + 1));
    data.stages.push_back(stage);
  }
  static constexpr const char* kWorks[] = {"builder", "loader", "dumpTruck"};
  // The loop number becomes the enum value, so kWorks must keep the order of ConstructionWork. A
  // missing kind makes at() throw.
  for (int kind = 0; kind < 3; ++kind) {
    const auto& entry = json.at("works").at(kWorks[kind]);
    Work work{.kind = ConstructionWork{kind},
              .task = entry.at("task"),
              .expPerCycle = entry.at("exp"),
              .nameTerm = entry.at("name"),
              .color = Color::Parse(entry.at("color").get<std::string>()).value_or(kWhite)};
    if (work.task < 0 || work.expPerCycle <= 0)
      throw std::runtime_error(fmt::format("the {} has no task", kWorks[kind]));
    data.works.push_back(std::move(work));
  }
  return data;
}

const ConstructionData& ConstructionData::BuiltIn() {
  // Parsed once, on the first call; if that throws, the next call tries again.
  static const ConstructionData data = Parse(Velmora::BuiltIn::Read("data/construction.json"));
  return data;
}

}  // namespace Velmora
