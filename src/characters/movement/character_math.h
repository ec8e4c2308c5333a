#pragma once

#include "engine/core/math.h"

namespace Velmora::CharacterMath {

// Brings an angle within -360..360 by whole turns, then within the bounds. Degrees.
inline float ClampAngle(float angle, float lowest, float highest) {
  constexpr float kTurn = 360;
  if (std::abs(angle) > kTurn) angle -= Sign(angle) * kTurn * (std::ceil(std::abs(angle) / kTurn) - 1);
  return Clamp(angle, lowest, highest);
}

}  // namespace Velmora::CharacterMath
