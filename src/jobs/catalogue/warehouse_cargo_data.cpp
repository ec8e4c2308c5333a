/*
 * Reads truck capacities and resource weights from JSON into two flat lists and answers lookups by
 * a linear search over them. Parse refuses a figure that is not above 0, which leaves 0 free to
 * mean that a car or resource is not listed. BuiltIn parses the built-in text once, on first use.
 */
#include "jobs/catalogue/warehouse_cargo_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/services/built_in.h"

namespace Velmora {
namespace {

int PositiveWeight(const nlohmann::json& entry, const char* what) {
  const int kilograms = entry.at("kg");
  if (kilograms <= 0) throw std::runtime_error(fmt::format("{} {} weighs {} kg", what, entry.dump(), kilograms));
  return kilograms;
}

}  // namespace

WarehouseCargoData WarehouseCargoData::Parse(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  WarehouseCargoData data;
  for (const auto& entry : json.at("trucks")) {
    data._cargoTrucksWeights.emplace_back(entry.at("car").get<int>(), PositiveWeight(entry, "the truck"));
  }
  for (const auto& entry : json.at("resources")) {
    const int type = entry.at("resource");
    // Checked before the cast, since ResourceType{type} would carry an out-of-range number along
    // without complaint.
    if (type < 0 || type >= kResourceTypeCount) throw std::runtime_error(fmt::format("{} is no resource", type));
    data._resourcesWeight.emplace_back(ResourceType{type}, PositiveWeight(entry, "the resource"));
  }
  return data;
}

const WarehouseCargoData& WarehouseCargoData::BuiltIn() {
  static const WarehouseCargoData data = Parse(Velmora::BuiltIn::Read("data/warehouse_cargo.json"));
  return data;
}

int WarehouseCargoData::GetCarWeight(int carId) const {
  // The projection compares only the id half of each pair, so a car whose capacity equals carId is
  // not mistaken for it.
  const auto found = std::ranges::find(_cargoTrucksWeights, carId, &std::pair<int, int>::first);
  return found == _cargoTrucksWeights.end() ? 0 : found->second;
}

int WarehouseCargoData::GetResourceWeight(ResourceType type) const {
  const auto found = std::ranges::find(_resourcesWeight, type, &std::pair<ResourceType, int>::first);
  return found == _resourcesWeight.end() ? 0 : found->second;
}

bool WarehouseCargoData::ValidateCar(int carId) const {
  return std::ranges::find(_cargoTrucksWeights, carId, &std::pair<int, int>::first) != _cargoTrucksWeights.end();
}

}  // namespace Velmora
