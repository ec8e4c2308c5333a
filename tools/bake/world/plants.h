#pragma once

#include "bake/world/shape.h"

namespace Velmora::Bake {

inline constexpr float kCropPatchSize = 16;  // metres

// Everything that grows or lies about in the open, a few dozen triangles each.
struct Plants {
  static const Plants& Get();

  std::vector<ShapePtr> broadleaves;
  std::vector<ShapePtr> pines;
  std::vector<ShapePtr> townTrees;  // fuller crowns, some in blossom
  ShapePtr cypress;
  ShapePtr palm;
  ShapePtr fruitTree;
  ShapePtr bush;
  ShapePtr rock;
  ShapePtr stone;  // lies low enough for a car to ride over, at up to unit scale
  ShapePtr hayBale;
  // Patches several metres across, to be tilted to the ground.
  std::vector<ShapePtr> tufts;
  ShapePtr lavenderRows;
  ShapePtr rapeseedRows;
  ShapePtr seedlingRows;
};

}  // namespace Velmora::Bake
