#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Velmora {

// Where things are on the island, for laying out the game scene. The bake derives it from the world plan, so it agrees
// with the streamed scenery. Positions are world coordinates, headings degrees about y.
struct WorldSites {
  struct Place {
    std::string id;
    Vec3 position;      // on the ground; for a building, before its door
    float heading = 0;  // the way a building faces
    bool teleport = false;
    float noCars = 0;  // the diameters of its zones; 0 for none
    float rescue = 0;
  };

  struct Seat {
    Vec3 position;  // on the cushion
    float heading = 0;
  };

  // Read once from the built-in assets.
  static const WorldSites& Get();

  // Throws when there is no such place.
  const Place& Find(std::string_view id) const;

  Vec3 sunEuler;  // the rotation that the scenery's shadows were baked for
  std::vector<Place> places;
  std::vector<Seat> seats;  // of all outdoor benches, two to each
};

}  // namespace Velmora
