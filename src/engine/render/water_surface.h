#pragma once

#include "engine/render/renderer.h"

namespace Velmora {

// The sea: level water at its object's height, as far as the camera sees. It tints whatever lies under it.
class WaterSurface : public Renderer {
 public:
  // Each adds to the one before.
  enum class Detail {
    Still,
    Ripples,
    Glitter,
    Surf,  // needs Camera::depthTexture
  };

  explicit WaterSurface(Detail detail = Detail::Ripples);

  Bounds WorldBounds() const override;
  void Collect(RenderQueue& queue, float distance) override;

  Detail detail;
};

}  // namespace Velmora
