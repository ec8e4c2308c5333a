/*
 * Gathers a building's drawn shapes and solid boxes, then packs them into one model.
 */
#include "bake/kit/solid_model.h"

namespace Velmora::Bake {

void SolidModel::Block(Vec3 base, Vec3 size, Color32 color) {
  // Box is centred, so a block 3 high on y = 0 is drawn around y = 1.5.
  lit.Paint(color).Box(base + Vec3(0, size.y / 2, 0), size);
  solids.emplace_back(base + Vec3(0, size.y / 2, 0), size);
}

ModelData SolidModel::Finish() {
  ModelData model;
  model.materials = {{.name = "Lit"}, {.name = "Lights", .shader = "unlit"}};
  // The numbers given to Take are positions in the materials list above. Taking also empties the
  // builders, while `solids` stays filled.
  std::vector<MeshData> parts{lit.Take(0)};
  if (!glowing.Empty()) parts.push_back(glowing.Take(1));
  model.meshes.push_back(Join(parts));
  model.nodes.push_back({.name = "Look", .mesh = 0});
  NodeData solid{.name = "Solid"};
  for (const auto& [centre, size] : solids) {
    solid.colliders.push_back({.shape = ColliderData::Shape::Box, .center = centre, .size = size});
  }
  if (!solid.colliders.empty()) model.nodes.push_back(std::move(solid));
  return model;
}

}  // namespace Velmora::Bake
