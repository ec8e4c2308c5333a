#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "navigation/gps_marks.h"
#include "navigation/map/map_heights_data.h"
#include "navigation/map/map_icons_datas.h"

namespace Velmora {

// The island's map as baked beside its picture: the picture's frame and height pictures (map/map.json), and the
// names, fixed icons and GPS marks of its places (map/places.json). Read once while the game scene is built, and
// handed to the minimap, the full map and the GPS.
struct MapCatalogue {
  struct Label {
    std::string id;  // a term under Map/Place/
    Vec3 position;   // in the world
  };
  struct FixedIcon {
    IconType type;
    Vec3 position;
  };
  struct Mark {
    GpsMarkType type;
    std::vector<Vec3> positions;
  };

  static MapCatalogue LoadBuiltIn();
  // Throws for a malformed text.
  static MapCatalogue Parse(std::string_view frame, std::string_view places);

  Vec2 least{0}, most{0};  // the picture's corners, in map units
  MapHeightsData heights;  // copied by each user, who decodes the pictures that it reads
  std::vector<Label> labels;
  std::vector<FixedIcon> icons;
  std::vector<Mark> marks;
};

}  // namespace Velmora
