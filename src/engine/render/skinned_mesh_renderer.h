#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Velmora {

class Animator;

// Draws a mesh that follows bones. Its object marks where the mesh stands at rest, which culling goes by.
class SkinnedMeshRenderer : public Renderer {
 public:
  static constexpr int kMaxBones = 48;

  Bounds WorldBounds() const override;
  void Collect(RenderQueue& queue, float distance) override;

  std::shared_ptr<Mesh> mesh;
  std::vector<Ref<Object>> bones;
  std::shared_ptr<const std::vector<Mat4>> inverseBindMatrices;  // one for each bone
  Ref<Animator> animator;                                        // told when the mesh is seen
};

}  // namespace Velmora
