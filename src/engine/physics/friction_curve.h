#pragma once

namespace Velmora {

// Tyre force against slip, as a share of the load on the wheel. It rises in a straight line to the peak, then eases
// down to the sliding value and stays there.
struct FrictionCurve {
  float peakSlip = 0.15f;
  float peakGrip = 1;
  float slideSlip = 0.8f;
  float slideGrip = 0.8f;
  float stiffness = 1;  // Scales the whole curve.

  float Grip(float slip) const;
};

}  // namespace Velmora
