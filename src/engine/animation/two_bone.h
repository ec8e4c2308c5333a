#pragma once

#include "engine/core/math.h"

namespace Velmora {

// Where the middle joint (elbow, knee) of a limb must be for its end to reach `target`. The joint sticks out towards
// `bend`, a direction. A target out of reach leaves the limb just short of straight, pointing at it.
Vec3 PlaceMiddleJoint(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 bend);

}  // namespace Velmora
