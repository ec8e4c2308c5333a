#pragma once

#include "engine/core/color.h"

namespace Velmora {

// The kinds of ground that tyres tell apart, as indexes into Korvel_Settings::grounds.
enum GroundIndex { kRoadGround = 0, kRoughGround = 1, kLooseGround = 2, kGroundCount };

// How a kind of ground grips, sounds and shows a skid.
struct GroundMaterial {
  const char* name;  // of its physics material
  float forwardStiffness;
  float sidewaysStiffness;
  float slip;     // beyond which tyres squeal, smoke and leave marks
  float damping;  // N m per rad/s of a wheel's spin
  const char* clip;
  float volume;
  Color markColor;
  Color dustColor;
};

}  // namespace Velmora
