#pragma once

#include <utility>
#include <vector>

#include "bake/kit/mesh_builder.h"

namespace Velmora::Bake {

// A building as it is drawn: what the sun lights, what glows at full brightness day and night, and the solid boxes
// that one bumps into. Metres.
struct SolidModel {
  MeshBuilder lit;
  MeshBuilder glowing;
  std::vector<std::pair<Vec3, Vec3>> solids;  // centre and size of each box

  // A painted box that is also solid, standing on `base`.
  void Block(Vec3 base, Vec3 size, Color32 color);
  // One mesh "Look" with the lit and the glowing material, and a node "Solid" with a box collider for each block.
  ModelData Finish();
};

}  // namespace Velmora::Bake
