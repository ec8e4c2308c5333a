// The island's gas, charging and pier stations: their buildings, their zones and rings of light, the station's
// screen and the player's side of the stops.

#include "economy/business/building_owners.h"
#include "economy/gas_station/gas_station_view.h"
#include "economy/gas_station/gas_stations.h"
#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "vehicles/catalogue/fuel_station_data.h"
#include "vehicles/own_car/fuel_station.h"
#include "world/world.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

constexpr Color kFuelMarker = Color::Hex(0xFFB020);
constexpr Color kChargeMarker = Color::Hex(0x7CE06A);
constexpr Color kPierMarker = Color::Hex(0x35D0FF);
constexpr float kMarkerRadius = 4.5f;  // metres
constexpr float kMarkerWall = 2.4f;    // over a car's roof, so that the chase camera sees it

const char* ModelOf(FuelStationKind kind) {
  switch (kind) {
    case FuelStationKind::Electric: return "models/fuel/ChargingStation.glb";
    case FuelStationKind::Pier: return "models/fuel/FuelDock.glb";
    default: return "models/fuel/GasStation.glb";
  }
}

void BuildStation(Object& root, const FuelStationEntry& entry, GasStations& stations, World& world) {
  Object& object = root.CreateChild("Station" + std::to_string(entry.id), entry.position);
  object.SetEuler({0, entry.heading, 0});
  Object& look = object.CreateChild("Look");
  Model::BuiltIn(ModelOf(entry.kind))->Instantiate({&look});

  const bool pier = entry.kind == FuelStationKind::Pier;
  const Vec3 zoneAt = pier ? FuelStationData::kPierZoneAt : Vec3(0);
  const Vec3 zoneSize = pier ? FuelStationData::kPierZoneSize : FuelStationData::kZoneSize;
  // On land the box stands on the forecourt; at a pier it reaches under the water, where a hull rides.
  Object& zone = object.CreateChild("Zone", pier ? zoneAt : zoneAt + Vec3(0, zoneSize.y / 2, 0));
  zone.SetLayer(Layers::kTrigger);
  zone.Add<BoxCollider>(zoneSize).SetTrigger(true);
  FuelStation& station = zone.Add<FuelStation>();
  station.id = entry.id;
  station.isPier = pier;
  stations.stations.emplace_back(station);

  const Color color = pier ? kPierMarker : entry.kind == FuelStationKind::Electric ? kChargeMarker : kFuelMarker;
  Object& marker = AddZoneMarker(object.CreateChild("Marker", zoneAt), kMarkerRadius, color, kMarkerWall, true);
  marker.SetActive(false);
  auto& list = pier                                      ? world.fuelStationsPier
               : entry.kind == FuelStationKind::Electric ? world.ElectricStations
                                                         : world.fuelStations;
  list.emplace_back(marker);
}

}  // namespace

// After the world, the HUD and the map.
void BuildGasStations(Player& player) {
  Object& root = Object::Create("GasStations");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  auto& stations = root.Add<GasStations>();
  stations.player = player;
  player.Register<FuelStationState>(stations);
  player.Register(stations);

  UI::GasStation::GasStationView& view = UI::GasStation::GasStationView::Build(player, stations);
  player.playerUI->AddScreen(view);
  stations.gasStationView = view;
  // The answer to the view's owner request lands in its owner line.
  if (const Ref<BuildingOwners> owners = player.Find<BuildingOwners>()) owners->gasStation_owner = view.Owner;

  for (const FuelStationEntry& entry : FuelStationData::BuiltIn().stations) {
    BuildStation(root, entry, stations, *player.world);
  }
}

}  // namespace Velmora
