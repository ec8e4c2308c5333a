/*
 * Keeps a mesh's data together with bounds that are worked out only when stale. Edit marks both
 * the bounds and the GPU's copy as out of date before the caller has changed anything.
 */
#include "engine/render/mesh.h"

#include <utility>

#include "engine/render/detail/gpu_resources.h"

namespace Velmora {

Mesh::Mesh(MeshData data) : _data(std::move(data)) { LocalBounds(); }

// Defined here because the unique_ptr to GpuMesh needs the complete type to delete it.
Mesh::~Mesh() = default;

std::shared_ptr<Mesh> Mesh::Create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

std::shared_ptr<Mesh> Mesh::Quad() {
  static const auto quad =
      Create({.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
              .normals = std::vector(4, -kForward),
              .uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
              .indices = {0, 1, 2, 0, 2, 3}});
  return quad;
}

MeshData& Mesh::Edit() {
  _changed = _boundsStale = true;
  return _data;
}

const Bounds& Mesh::LocalBounds() const {
  if (std::exchange(_boundsStale, false)) {
    _bounds = {};
    for (const Vec3& position : _data.positions) _bounds.Add(position);
  }
  return _bounds;
}

}  // namespace Velmora
