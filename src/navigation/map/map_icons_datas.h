#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Velmora {

// What a map icon stands for.
enum class IconType {
  None = 0,
  Axe = 1,
  WarPick = 2,
  Truck = 3,
  Caravan = 4,
  Metal = 5,
  Chest = 6,
  FuelTank = 7,
  GasPump = 8,
  Warehouse = 9,
  Sawmill = 10,
  Brickworks = 11,
  SteelFactory = 12,
  DiamondAuction = 13,
  Pier = 14,
  Port = 15,
  Tuning = 16,
  Carousel = 17,
  Forklift = 18,
  Taxi = 19,
  WaypointGreen = 20,
  WaypointYellow = 21,
  Enemy = 22,
  EnemyCar = 23,
  Construction = 24,
  Mall = 25,
  Car = 26,
  Boat = 27,
  PlayerArrow = 28,
  Race = 29,
  GpsMarker = 30,
  Gift = 31,
  TowTruck = 32,
  CarDealer = 33,
  Casino = 34,
  Bank = 35,
  Apartments = 36,
  CarMarket = 37,
  Workshop = 38,  // the metal workshop, which once built lets metal pay
};

// None for a name that is not a type.
IconType IconTypeNamed(std::string_view name);

// How one type of icon looks, and what its card says.
struct IconData {
  IconType _iconType = IconType::None;
  std::string _sprite;  // an icon's name
  Color _color;         // of its disc, or of the glyph when it has none
  float _size = 24;     // map units at a zoom of 1
  bool _disc = true;    // drawn as a white glyph on a disc of its colour
  bool _interactable = false;
  std::string _name;         // term of the title
  std::string _description;  // term of the text

  bool IsNotSelected() const { return _name.empty() && _description.empty(); }
};

// The catalogue of icons, content/data/map_icons.json.
class MapIconsDatas {
 public:
  static const MapIconsDatas& BuiltIn();

  // The first entry of the type; null when there is none.
  const IconData* GetIconData(IconType type) const;

  std::vector<IconData> _icons;
};

}  // namespace Velmora
