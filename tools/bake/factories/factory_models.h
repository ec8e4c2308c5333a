#pragma once

#include <vector>

#include "bake/kit/mesh_builder.h"

namespace Velmora::Bake {

// A building of the jobs as it is drawn: what is lit by the sun, what glows, and the solid boxes that one bumps into.
// Metres; the origin is the middle of its ground plan, +z faces the road.
struct JobModel {
  MeshBuilder lit;
  MeshBuilder glowing;                        // at full brightness, day and night
  std::vector<std::pair<Vec3, Vec3>> solids;  // centre and size of each box

  // A painted box that is also solid, standing on `base`.
  void Block(Vec3 base, Vec3 size, Color32 color);
  ModelData Finish();
};

JobModel Sawmill();
JobModel BlockFactory();
JobModel SteelWorks();
JobModel MetalWorkshop();
// A site still to be built: its foundation, scaffold, crane and stacked materials.
JobModel BuildingSite();
// The board beside the marker where building is offered.
JobModel BuildingSign();
// The warehouse's two markers for a truck: where the player's own resources are loaded, and where they are unloaded.
JobModel LoadingBay(bool unloading);

}  // namespace Velmora::Bake
