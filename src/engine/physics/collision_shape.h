#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_material.h"

class btCollisionShape;

namespace Velmora {

struct MeshData;

// Ground as a square grid that runs from the origin to `size` in x and z. Each cell is split along the diagonal from
// its (x + 1, z) corner to its (x, z + 1) corner.
struct HeightField {
  int resolution = 0;  // samples along each side
  Vec2 size;
  std::vector<float> heights;  // x running fastest
  // Optional: for each sample, an index into `materials`.
  std::vector<uint8_t> surfaces;
  std::vector<std::shared_ptr<const PhysicsMaterial>> materials;
};

// Triangles made ready for collision. Making one is slow and may be done on any thread; after that it never changes,
// and any number of MeshColliders can share it. The makers throw std::invalid_argument for malformed data.
class CollisionShape {
 public:
  static std::shared_ptr<const CollisionShape> FromMesh(const MeshData& mesh);
  static std::shared_ptr<const CollisionShape> FromHeights(HeightField field);

  virtual ~CollisionShape() = default;

  // Null where the shape leaves the material to its collider.
  virtual const PhysicsMaterial* MaterialAt(Vec3 /*localPoint*/) const { return nullptr; }

 private:
  friend class MeshCollider;

  virtual btCollisionShape& Native() const = 0;
  // Where the native shape's origin lies in the shape's own space.
  virtual Vec3 NativeOrigin() const { return {}; }
};

}  // namespace Velmora
