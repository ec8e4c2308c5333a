/*
 * Evaluates a grip curve from the size of the slip alone, so the result carries no direction.
 */
#include "engine/physics/friction_curve.h"

#include <algorithm>
#include <cmath>

namespace Velmora {

float FrictionCurve::Grip(float slip) const {
  slip = std::abs(slip);
  if (slip < peakSlip) return stiffness * peakGrip * slip / peakSlip;
  const float t = slip < slideSlip ? (slip - peakSlip) / (slideSlip - peakSlip) : 1;
  // With the default values, a slip of 0.475 gives t = 0.5 and a grip of 0.9, midway between peak
  // and sliding.
  return stiffness * std::lerp(peakGrip, slideGrip, t * t * (3 - 2 * t));
}

}  // namespace Velmora
