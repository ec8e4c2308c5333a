/*
 * Reads the service stations and the fuel price from JSON and finds stations by id. Parse checks
 * as it goes and throws at the first bad value, so no half-read set reaches a caller. BuiltIn
 * parses its file once and returns that same object afterwards.
 */
#include "vehicles/catalogue/fuel_station_data.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/services/built_in.h"

namespace Velmora {
namespace {

using Json = nlohmann::json;

FuelStationKind KindNamed(const std::string& name) {
  if (name == "fuel") return FuelStationKind::Fuel;
  if (name == "electric") return FuelStationKind::Electric;
  if (name == "pier") return FuelStationKind::Pier;
  throw std::runtime_error("no station kind \"" + name + "\"");
}

}  // namespace

FuelStationData FuelStationData::Parse(std::string_view text) {
  const Json json = Json::parse(text);
  FuelStationData data;
  data.pricePerUnit = json.at("pricePerUnit");
  // Without the field, the default from the struct stays.
  data.reachMetres = json.value("reachMetres", data.reachMetres);
  if (data.pricePerUnit <= 0) throw std::runtime_error("fuel must cost something");
  std::set<int> ids;
  for (const Json& entry : json.at("stations")) {
    FuelStationEntry& station = data.stations.emplace_back();
    station.id = entry.at("id");
    // The insertion doubles as the test for repeats: its second value is false when the id was
    // there already.
    if (station.id < 0 || !ids.insert(station.id).second) {
      throw std::runtime_error("station id " + std::to_string(station.id) + " below 0 or twice");
    }
    station.kind = KindNamed(entry.at("kind"));
    // Reads x, y and z in that order; a missing coordinate throws.
    const auto [x, y, z] = entry.at("at").get<std::array<float, 3>>();
    station.position = {x, y, z};
    station.heading = entry.value("heading", 0.0f);
  }
  return data;
}

const FuelStationData& FuelStationData::BuiltIn() {
  static const FuelStationData data = Parse(Velmora::BuiltIn::Read("data/fuel_stations.json"));
  return data;
}

const FuelStationEntry* FuelStationData::Station(int id) const {
  // The pointer returned leads into the stations vector and lasts only as long as that stays
  // unchanged.
  for (const FuelStationEntry& station : stations) {
    if (station.id == id) return &station;
  }
  return nullptr;
}

}  // namespace Velmora
