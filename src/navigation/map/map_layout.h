#pragma once

#include <memory>

namespace Velmora {

class Map;
class Player;
struct MapCatalogue;

// The minimap in the HUD's corner, the full map over the HUD, the icon card and the phone's page of places; the map
// is initialised when it wakes.
Map& BuildMap(Player& player, std::shared_ptr<const MapCatalogue> catalogue);

}  // namespace Velmora
