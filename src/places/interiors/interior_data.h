#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Velmora {

// One interior of content/data/interiors.json. Positions are in world space.
struct InteriorSpec {
  int id = 0;         // only an interior with an id above 0 puts the player inside it
  std::string scene;  // its address
  Vec3 worldPosition;
  float radius = 100;    // metres from there, beyond which the player is put back
  bool isPublic = true;  // entering it is reported to the server
  bool forceDayLight = true;
  bool disableLight = false;
  std::optional<Color> ambientColor;
  std::optional<Vec3> entrance;  // the zone in the street that leads in
  Vec3 exitPosition;             // where its exit leads
};

// The table of interiors.
struct InteriorData {
  static InteriorData Load();

  // The address of its scene; empty for an unknown id and for 0.
  std::string GetInteriorName(int id) const;
  const InteriorSpec* FindByScene(std::string_view address) const;

  std::vector<InteriorSpec> interiors;
};

}  // namespace Velmora
