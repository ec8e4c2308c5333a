/*
 * Derives the whole table of meeting layers from one short rule per layer.
 */
#include "player/layers.h"

#include "engine/physics/physics.h"

namespace Velmora::Layers {

void ApplyCollisionMatrix() {
  constexpr int kLayerCount = 32;
  constexpr LayerMask kMovers = MaskOf(kPlayer, kCarCollision);
  constexpr LayerMask kSolid = kSceneryMask | kMovers | MaskOf(kStopMove);
  const auto meets = [](int layer) -> LayerMask {
    if (layer == kPreview) return MaskOf(kPreview);
    if (layer == kTrigger) return kMovers;
    return kSolid & MaskOf(layer) ? kSolid : 0;
  };
  for (int a = 0; a < kLayerCount; ++a) {
    for (int b = a; b < kLayerCount; ++b) {
      // Either side's rule is enough: kTrigger names the movers, but theirs do not name it.
      // Starting at b = a covers each pair once.
      Physics::SetLayersMeet(a, b, (meets(a) & MaskOf(b)) || (meets(b) & MaskOf(a)));
    }
  }
}

}  // namespace Velmora::Layers
