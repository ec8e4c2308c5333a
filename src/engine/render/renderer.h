#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace Velmora {

class Mesh;
class RenderQueue;

// Base of every component that cameras draw. Disable it to hide it.
class Renderer : public Component {
 public:
  // The running renderers, in no order.
  static const std::vector<Renderer*>& All();

  // Properties that take the place of those of the material in a slot, for this renderer alone.
  PropertyBlock& Overrides(int slot);
  const PropertyBlock* FindOverrides(int slot) const;

  // In scene space; empty when there is nothing to draw.
  virtual Bounds WorldBounds() const = 0;
  // Adds what is to be drawn, once culling has passed it. `distance` is the metres from the camera to its bounds.
  virtual void Collect(RenderQueue& queue, float distance) = 0;

  void OnEnable() override;
  void OnDisable() override;

  std::vector<std::shared_ptr<Material>> materials;  // by slot; an empty slot is plain lit white
  bool castsShadow = true;
  // Level of detail: it is drawn while the camera is within this range of metres from `detailBounds`.
  float nearDistance = 0;
  float farDistance = kInfinity;
  Bounds detailBounds;  // in the object's space, the same for levels that take turns; empty for its own bounds

 private:
  std::vector<PropertyBlock> _overrides;
  size_t _place = 0;  // in All(), while running
};

}  // namespace Velmora
