#pragma once

#include "engine/render/renderer.h"

namespace Velmora {

// A soft dark patch under a person or a vehicle, which grounds it where the shadow map does not reach.
class BlobShadow : public Renderer {
 public:
  explicit BlobShadow(Vec2 size = Vec2(0.9f), LayerMask groundMask = 0);

  Bounds WorldBounds() const override;
  void Collect(RenderQueue& queue, float distance) override;

  Vec2 size;             // metres along the object's x and z, soft edge included
  LayerMask groundMask;  // it falls on the nearest collider of these layers; 0 keeps it at the object's origin
  float opacity = 0.55f;
};

}  // namespace Velmora
