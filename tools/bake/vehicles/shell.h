#pragma once

#include "bake/vehicles/drawing.h"

namespace Velmora::Bake {

// A cut across a body below its windows, in metres.
struct Section {
  float z;
  float halfWidth;
  float bottom;
  float belt;   // the height of the top edge
  float crown;  // how far the middle rises above that; negative where a bonnet dips between its wings
};

// An opening in the top: the cabin, or a load bed.
struct Well {
  float rear, front;  // z
  float floor;
};

// A car's body up to its windows, with wheel arches cut wherever an axle lies within it.
struct Shell {
  // The top's rounded edge is this wide, and its shoulder line lies at this share of what remains.
  static constexpr float kEdge = 0.13f, kShoulderShare = 0.72f;

  // Between the given sections.
  Section At(float z) const;
  // A point on the top, from the centre line (0) to the edge (1).
  Vec3 Top(float share, float z) const;
  // Also makes it the drawing's skin, and its hull.
  void Draw(Drawing& car) const;

  std::vector<Section> sections;  // from the tail to the nose
  std::vector<Well> wells;
  float noseBow = 0.12f, tailBow = 0.07f;  // how far the middle of each end stands out
  float archGap = 0.05f;                   // above the tyre
  float flare = 0.015f;                    // how far the arches stand out
  bool plasticArches = false;
};

}  // namespace Velmora::Bake
