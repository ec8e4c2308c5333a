/*
 * Turns linear progress into eased progress. The base curves all ease in, and two helpers mirror
 * them to make the curves that ease out or at both ends.
 */
#include "engine/ui/easing.h"

#include <cmath>
#include <numbers>

namespace Velmora {
namespace {

constexpr float kOvershoot = 1.70158f;  // Goes a tenth past the end.

float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Dips below zero before it rises: 0.5 gives about -0.088.
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

using InCurve = float (*)(float);
float Out(InCurve curve, float t) { return 1 - curve(1 - t); }
// Joins two half-size copies at the middle, the second mirrored. With Quad, 0.75 gives 1 - 0.25 /
// 2 = 0.875.
float InOut(InCurve curve, float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float progress) {
  // Holds progress outside the range and makes both ends exact, free of the curves' rounding.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(progress);
    case Ease::OutSine: return Out(Sine, progress);
    case Ease::InOutSine: return InOut(Sine, progress);
    case Ease::InQuad: return Quad(progress);
    case Ease::OutQuad: return Out(Quad, progress);
    case Ease::InOutQuad: return InOut(Quad, progress);
    case Ease::InCubic: return Cubic(progress);
    case Ease::OutCubic: return Out(Cubic, progress);
    case Ease::InOutCubic: return InOut(Cubic, progress);
    case Ease::InBack: return Back(progress);
    case Ease::OutBack: return Out(Back, progress);
  }
  return progress;
}

}  // namespace Velmora
