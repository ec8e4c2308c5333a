/*
 * Queues its mesh under the object's world matrix, so the vertices stay in local space and
 * renderers can share them.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/detail/render_queue.h"

namespace Velmora {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh(std::move(mesh)) {
  materials = {std::move(material)};
}

Bounds MeshRenderer::WorldBounds() const {
  // Without a mesh or vertices there is no box to transform, so the bounds stay empty.
  if (!mesh || mesh->LocalBounds().IsEmpty()) return {};
  return mesh->LocalBounds().Transformed(GetObject().WorldMatrix());
}

void MeshRenderer::Collect(RenderQueue& queue, float distance) {
  queue.AddParts(
      *this, {.mesh = mesh.get(), .matrix = GetObject().WorldMatrix(), .bounds = WorldBounds(), .distance = distance});
}

}  // namespace Velmora
