#pragma once

#include <vector>

#include "bake/kit/solid_model.h"

namespace Velmora::Bake {

// A building of the jobs as it is drawn: what is lit by the sun, what glows, and the solid boxes that one bumps into.
// Metres; the origin is the middle of its ground plan, +z faces the road.
using JobModel = SolidModel;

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
