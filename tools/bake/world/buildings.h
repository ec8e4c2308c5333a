#pragma once

// Ordinary buildings, no two alike. Each has its origin in the middle of its ground plan; sizes are (x, z).

#include "bake/world/shape.h"
#include "engine/core/random.h"

namespace Velmora::Bake {

// One house of a row that stands wall to wall.
struct RowHouse {
  Vec2 size;
  int upperStoreys = 3;
  bool shop = false;
  bool rightIsBare = false;  // no neighbour on its +x side
  bool leftIsBare = false;
};

ShapePtr BuildRowHouse(Rng& rng, const RowHouse& house);
ShapePtr BuildCottage(Rng& rng, Vec2 size);
ShapePtr BuildTower(Rng& rng, Vec2 size, int storeys);
ShapePtr BuildWarehouse(Rng& rng, Vec2 size);
ShapePtr BuildBarn();
ShapePtr BuildContainerStack(Rng& rng);

}  // namespace Velmora::Bake
