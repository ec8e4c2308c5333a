#pragma once

#include "engine/assets/model_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_shape.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "support/scene_test.h"

namespace Velmora {

// A scene with physics, and the pieces that its tests are built from.
class PhysicsTest : public SceneTest {
 protected:
  static Object& At(Vec3 position) {
    Object& object = Object::Create("Thing");
    object.SetPosition(position);
    return object;
  }

  // A level square around the object, of cells x cells pairs of triangles.
  static MeshCollider& AddSheet(Object& object, float size, int cells) {
    MeshData mesh;
    for (int z = 0; z < cells; ++z) {
      for (int x = 0; x < cells; ++x) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
          const Vec2 point = ((Vec2(x, z) + corner) / static_cast<float>(cells) - 0.5f) * size;
          mesh.indices.push_back(mesh.positions.size());
          mesh.positions.emplace_back(point.x, 0, point.y);
        }
      }
    }
    return object.Add<MeshCollider>(CollisionShape::FromMesh(mesh));
  }

  static RigidBody& Crate(Vec3 position, Vec3 size = Vec3(1)) {
    Object& object = At(position);
    object.Add<BoxCollider>(size);
    return object.Add<RigidBody>(10.0f);
  }

  PhysicsSystem physics;
};

}  // namespace Velmora
