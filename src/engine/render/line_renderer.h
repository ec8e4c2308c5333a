#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Velmora {

// Draws a ribbon through points, with material 0 (see Material::CreateDecal). u counts widths along it.
class LineRenderer : public Renderer {
 public:
  enum class Facing {
    Camera,
    LocalZ,  // it lies across its object's z axis
  };

  LineRenderer() { castsShadow = false; }

  Bounds WorldBounds() const override;
  void Collect(RenderQueue& queue, float distance) override;

  std::vector<Vec3> points;  // in the object's space; fewer than two draw nothing
  float width = 1;           // metres
  Color startColor;
  Color endColor;
  Facing facing = Facing::Camera;

 private:
  Fresh<std::shared_ptr<Mesh>> _mesh;
};

}  // namespace Velmora
