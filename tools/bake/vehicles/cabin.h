#pragma once

#include "bake/vehicles/shell.h"

namespace Velmora::Bake {

// The windows, pillars and roof that stand on a shell. Metres.
struct Cabin {
  void Draw(Drawing& car, const Shell& shell) const;
  // For an open car, in two pieces.
  void DrawWindscreen(Drawing& car, const Shell& shell) const;
  void DrawTop(Drawing& car, const Shell& shell) const;

  // A point on the roof, from the centre line (0) to the edge (1).
  Vec3 Roof(float share, float z) const;

  float screenFoot, roofFront, roofRear, rearFoot;  // z, at the sides
  float height;
  float roofHalfWidth;
  std::vector<float> pillars;  // z of those between the side windows, from the front
  float rearPillar = 0.2f;     // its width
  int sideWindows = 9;         // the panels behind that many are solid
  float rearDrop = 0.02f;      // of the roof
  float bow = 0.18f;           // how far the middle of the windscreen stands forward
  bool accentRoof = false;
  bool accentPillars = false;
  bool rearWindow = true;
};

}  // namespace Velmora::Bake
