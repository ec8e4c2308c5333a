/*
 * Translates icon names into IconType values and loads the looks of the icons from built-in JSON.
 * The first call of MapIconsDatas::BuiltIn parses the table into a static that later calls return,
 * and GetIconData searches it by type.
 */
#include "navigation/map/map_icons_datas.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/services/built_in.h"

namespace Velmora {
namespace {

// A name's index is its value in IconType, so the order must follow the enum: Truck, at index 3,
// is IconType::Truck.
constexpr std::array<std::string_view, 39> kNames{
    "None",         "Axe",       "WarPick",  "Truck",      "Caravan",       "Metal",          "Chest",     "FuelTank",
    "GasPump",      "Warehouse", "Sawmill",  "Brickworks", "SteelFactory",  "DiamondAuction", "Pier",      "Port",
    "Tuning",       "Carousel",  "Forklift", "Taxi",       "WaypointGreen", "WaypointYellow", "Enemy",     "EnemyCar",
    "Construction", "Mall",      "Car",      "Boat",       "PlayerArrow",   "Race",           "GpsMarker", "Gift",
    "TowTruck",     "CarDealer", "Casino",   "Bank",       "Apartments",    "CarMarket",      "Workshop"};

}  // namespace

IconType IconTypeNamed(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<IconType>(i);
  }
  return IconType::None;
}

const MapIconsDatas& MapIconsDatas::BuiltIn() {
  static const MapIconsDatas catalogue = [] {
    MapIconsDatas datas;
    // Before :: only types and namespaces are looked up, so this BuiltIn is the service and not
    // the method being defined.
    for (const auto& entry : nlohmann::json::parse(BuiltIn::Read("data/map_icons.json"))) {
      IconData data;
      data._iconType = IconTypeNamed(entry.at("type").get<std::string>());
      // An entry spelled None is refused too, since IconTypeNamed gives the same answer for it as
      // for an unknown name.
      if (data._iconType == IconType::None) throw std::runtime_error("map_icons.json: unknown type");
      data._sprite = entry.at("sprite");
      data._color = Color::Parse(entry.at("color").get<std::string>()).value_or(kWhite);
      data._size = entry.at("size");
      data._disc = entry.value("disc", true);
      data._interactable = entry.value("interactable", false);
      data._name = entry.value("name", "");
      data._description = entry.value("description", "");
      datas._icons.push_back(std::move(data));
    }
    return datas;
  }();
  return catalogue;
}

const IconData* MapIconsDatas::GetIconData(IconType type) const {
  for (const IconData& data : _icons) {
    if (data._iconType == type) return &data;
  }
  return nullptr;
}

}  // namespace Velmora
