/*
 * Appends one triangle with three corners of its own, shared with no other facet, which keeps its
 * edges hard.
 */
#include "scenes/flat_facets.h"

#include <utility>

#include "engine/render/mesh.h"

namespace Velmora {

void AddFacet(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
  if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, c);
  // The corners must not lie on one line, or the normal has no direction.
  const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  for (const Vec3& corner : {a, b, c}) {
    mesh.indices.push_back(static_cast<uint32_t>(mesh.positions.size()));
    mesh.positions.push_back(corner);
    mesh.normals.push_back(normal);
  }
}

}  // namespace Velmora
