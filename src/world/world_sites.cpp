/*
 * Reads the island's places and seats from a built-in JSON asset and serves them from one shared,
 * constant object. Get parses on its first call; Find searches the places by id.
 */
#include "world/world_sites.h"

#include <nlohmann/json.hpp>

#include "engine/services/built_in.h"

namespace Velmora {
namespace {

Vec3 ToVec3(const nlohmann::json& json) {
  const std::array<float, 3> at = json;
  return {at[0], at[1], at[2]};
}

WorldSites Read() {
  const auto json = nlohmann::json::parse(BuiltIn::Read("world/sites.json"));
  WorldSites sites{.sunEuler = ToVec3(json.at("sun"))};
  for (const auto& place : json.at("places")) {
    // Filled by position, so the order here must follow the fields of Place.
    sites.places.push_back({place.at("id"), ToVec3(place.at("at")), place.at("heading"), place.at("teleport"),
                            place.at("noCars"), place.at("rescue")});
  }
  for (const auto& seat : json.at("seats")) sites.seats.push_back({ToVec3(seat.at("at")), seat.at("heading")});
  return sites;
}

}  // namespace

const WorldSites& WorldSites::Get() {
  // If Read throws, the next call tries again.
  static const WorldSites kSites = Read();
  return kSites;
}

const WorldSites::Place& WorldSites::Find(std::string_view id) const {
  const auto found = std::ranges::find(places, id, &Place::id);
  if (found == places.end()) throw std::out_of_range(fmt::format("The island has no place \"{}\"", id));
  return *found;
}

}  // namespace Velmora
