/*
 * Reads the interior table from JSON into a vector and answers lookups by id or by scene address
 * with a linear search. When two entries share a key, the first in the file wins. A table that did
 * not come from Load is empty and finds nothing.
 */
#include "places/interiors/interior_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_vectors.h"
#include "engine/services/built_in.h"

namespace Velmora {
namespace {

InteriorSpec ReadSpec(const nlohmann::json& entry) {
  // An entry without "scene" or "at" makes at() throw, which ends the whole load. The other
  // members may be left out.
  InteriorSpec spec{.id = entry.value("id", 0), .scene = entry.at("scene"), .worldPosition = ReadVec3(entry.at("at"))};
  spec.radius = entry.value("radius", spec.radius);
  spec.isPublic = entry.value("public", spec.isPublic);
  spec.forceDayLight = entry.value("forceDayLight", spec.forceDayLight);
  spec.disableLight = entry.value("disableLight", spec.disableLight);
  if (entry.contains("ambient")) spec.ambientColor = Color::Parse(entry["ambient"].get<std::string>()).value();
  if (entry.contains("entrance")) spec.entrance = ReadVec3(entry["entrance"]);
  if (entry.contains("exit")) spec.exitPosition = ReadVec3(entry["exit"]);
  return spec;
}

}  // namespace

InteriorData InteriorData::Load() {
  InteriorData data;
  for (const auto& entry : nlohmann::json::parse(BuiltIn::Read("data/interiors.json"))) {
    data.interiors.push_back(ReadSpec(entry));
  }
  return data;
}

std::string InteriorData::GetInteriorName(int id) const {
  const auto found = std::ranges::find(interiors, id, &InteriorSpec::id);
  // An entry without an id is stored with 0, so a search for 0 could match it. The check keeps
  // such interiors reachable by address alone.
  return id == 0 || found == interiors.end() ? "" : found->scene;
}

// The pointer leads into the vector, so it holds only while the table lives and the vector is
// unchanged.
const InteriorSpec* InteriorData::FindByScene(std::string_view address) const {
  const auto found = std::ranges::find(interiors, address, &InteriorSpec::scene);
  return found == interiors.end() ? nullptr : &*found;
}

}  // namespace Velmora
