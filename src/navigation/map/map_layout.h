#pragma once

namespace Velmora {

class Map;
class Player;

// The minimap in the HUD's corner, the full map over the HUD, the icon card and the phone's page of places; the map
// is initialised when it wakes.
Map& BuildMap(Player& player);

}  // namespace Velmora
