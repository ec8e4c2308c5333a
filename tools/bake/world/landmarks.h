#pragma once

// The buildings that there is only one of. The origin is the spot before the door, unless a comment says otherwise.

#include "bake/world/shape.h"

namespace Velmora::Bake {

ShapePtr BuildCasino();
ShapePtr BuildBank();
ShapePtr BuildMall();
ShapePtr BuildDealer();
ShapePtr BuildTuningGarage();
ShapePtr BuildChurch();
// The origin is the middle of its ground plan.
ShapePtr BuildTownHall();
ShapePtr BuildLighthouse();
// The origin is between its legs; the jib reaches toward +z.
ShapePtr BuildCrane();
ShapePtr BuildWindTurbine();

}  // namespace Velmora::Bake
