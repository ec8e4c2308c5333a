/*
 * Checks raw geometry and wraps it in the library's triangle and height field shapes. The two
 * factory functions validate first and throw before anything is built, so the constructors can
 * rely on non-empty, consistent data. Each shape object owns the arrays its native shape reads,
 * because the library keeps pointers to them instead of copies.
 */
#include "engine/physics/collision_shape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include <stdexcept>

#include "engine/assets/model_data.h"

namespace Velmora {
namespace {

// The library's compressed tree has 21 bits for a triangle's number.
constexpr size_t kMaxTriangles = 1 << 21;

void Require(bool condition, const char* complaint) {
  if (!condition) throw std::invalid_argument(complaint);
}

class MeshShape final : public CollisionShape {
 public:
  // The native mesh points into the copied arrays, which must not be resized while the shape
  // lives. _shape is declared last, so it is destroyed before the data it reads.
  explicit MeshShape(const MeshData& mesh) : _positions(mesh.positions), _indices(mesh.indices) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(_indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(_indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(_positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(_positions.data());
    part.m_vertexStride = sizeof(Vec3);
    _triangles.addIndexedMesh(part);
    _shape = std::make_unique<btBvhTriangleMeshShape>(&_triangles, true);
  }

 private:
  btCollisionShape& Native() const override { return *_shape; }

  std::vector<Vec3> _positions;
  std::vector<uint32_t> _indices;
  btTriangleIndexVertexArray _triangles;
  std::unique_ptr<btBvhTriangleMeshShape> _shape;
};

class HeightFieldShape final : public CollisionShape {
 public:
  explicit HeightFieldShape(HeightField field)
      : _field(std::move(field)), _cell(_field.size / static_cast<float>(_field.resolution - 1)) {
    constexpr int kUpAxis = 1;
    const auto [low, high] = std::ranges::minmax(_field.heights);
    // The library centres a height field on its grid and on the middle of its height range. A 100
    // by 60 field with heights from 0 to 20 has its native origin at (50, 10, 30).
    _middle = {_field.size.x / 2, (low + high) / 2, _field.size.y / 2};
    _shape = std::make_unique<btHeightfieldTerrainShape>(_field.resolution, _field.resolution, _field.heights.data(),
                                                         low, high, kUpAxis, false);
    _shape->setLocalScaling({_cell.x, 1, _cell.y});
  }

  const PhysicsMaterial* MaterialAt(Vec3 point) const override {
    if (_field.surfaces.empty()) return nullptr;
    // Picks the nearest sample: with cells of 2, x = 5.2 gives 2.6 and so sample 3. Clamping keeps
    // points just past the rim inside the array.
    const int x = std::clamp(RoundToInt(point.x / _cell.x), 0, _field.resolution - 1);
    const int z = std::clamp(RoundToInt(point.z / _cell.y), 0, _field.resolution - 1);
    return _field.materials[_field.surfaces[z * _field.resolution + x]].get();
  }

 private:
  btCollisionShape& Native() const override { return *_shape; }
  Vec3 NativeOrigin() const override { return _middle; }

  HeightField _field;
  Vec2 _cell;
  Vec3 _middle;
  std::unique_ptr<btHeightfieldTerrainShape> _shape;
};

}  // namespace

std::shared_ptr<const CollisionShape> CollisionShape::FromMesh(const MeshData& mesh) {
  const size_t triangles = mesh.indices.size() / 3;
  // Must come first, since an empty index list has no maximum to take.
  Require(triangles > 0 && triangles < kMaxTriangles, "A collision mesh has no triangles, or too many");
  Require(std::ranges::max(mesh.indices) < mesh.positions.size(), "A collision mesh names a missing vertex");
  Require(std::ranges::all_of(mesh.positions, IsFinite), "A collision mesh has a vertex that is not finite");
  return std::make_shared<MeshShape>(mesh);
}

std::shared_ptr<const CollisionShape> CollisionShape::FromHeights(HeightField field) {
  const size_t samples = static_cast<size_t>(field.resolution) * field.resolution;
  // A resolution of 1 would divide by zero when the cell size is worked out. Passing also means
  // there are heights for minmax to read.
  Require(field.resolution >= 2 && field.heights.size() == samples, "A height field has the wrong number of heights");
  Require(field.size.x > 0 && field.size.y > 0, "A height field has no size");
  Require(std::ranges::all_of(field.heights, [](float height) { return std::isfinite(height); }),
          "A height field has a height that is not finite");
  Require(field.surfaces.empty() ||
              (field.surfaces.size() == samples && std::ranges::max(field.surfaces) < field.materials.size()),
          "A height field's surfaces do not match its samples or materials");
  return std::make_shared<HeightFieldShape>(std::move(field));
}

}  // namespace Velmora
