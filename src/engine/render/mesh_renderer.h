#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Velmora {

// Draws a mesh at its object.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

  Bounds WorldBounds() const override;
  void Collect(RenderQueue& queue, float distance) override;

  std::shared_ptr<Mesh> mesh;
};

}  // namespace Velmora
