#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Velmora {

// What a service station serves.
enum class FuelStationKind { Fuel, Electric, Pier };

// One station, in world coordinates: its origin is the middle of its pumps, where its zone is, and its heading the way
// that its front faces, toward the road or the open water.
struct FuelStationEntry {
  int id = -1;  // the server's and the map's; the screen shows it + 1
  FuelStationKind kind = FuelStationKind::Fuel;
  Vec3 position{0};
  float heading = 0;  // degrees
};

// The island's gas, charging and pier stations: data/fuel_stations.json, which the game, the bake and the stand-in
// server all read.
struct FuelStationData {
  // Metres, in a station's frame (x right, y up, z toward its front).
  static constexpr Vec3 kZoneSize{18, 4, 10};      // on land, over the lanes beside the pump islands
  static constexpr Vec3 kPierZoneSize{12, 4, 10};  // on the water before the pontoon
  static constexpr Vec3 kPierZoneAt{0, 0, 6};
  static constexpr float kForecourtBack = 16, kForecourtFront = 22, kForecourtHalfWidth = 15;

  static const FuelStationData& BuiltIn();
  // Throws for a malformed text, an id used twice or below 0, an unknown kind, or a price of 0 or less.
  static FuelStationData Parse(std::string_view json);

  // Null for an id that no station has.
  const FuelStationEntry* Station(int id) const;

  int pricePerUnit = 2;    // money per litre or ampere-hour
  float reachMetres = 20;  // how near a station the server believes a fill
  std::vector<FuelStationEntry> stations;
};

}  // namespace Velmora
