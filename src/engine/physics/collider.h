#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

class btCollisionShape;

namespace Velmora {

class CollisionShape;
class RigidBody;
class ColliderProxy;

// A solid or a trigger volume that follows its object. It belongs to the nearest RigidBody at or above it; without
// one it is an obstacle, which costs nothing while it stands still.
class Collider : public Component {
 public:
  // Raised after each physics step on both the trigger and the solid in it, with the other one. One of the two must
  // belong to a body. Switching either off counts as leaving; destroying one raises nothing.
  Event<Collider&> OnTriggerEnter;
  Event<Collider&> OnTriggerStay;
  Event<Collider&> OnTriggerExit;

  bool IsTrigger() const { return _trigger; }
  Collider& SetTrigger(bool trigger);
  const PhysicsMaterial& Material() const;
  Collider& SetMaterial(std::shared_ptr<const PhysicsMaterial> material);
  // In the object's space.
  Vec3 Center() const { return _center; }
  Collider& SetCenter(Vec3 center);
  // Null for an obstacle.
  RigidBody* Body() const;

  // The material at a point of the surface, in scene space.
  virtual const PhysicsMaterial& MaterialAt(Vec3 /*point*/) const { return Material(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnTreeChanged() override;
  void OnLayerChanged() override;

 protected:
  explicit Collider(Vec3 center) : _center(center) {}
  void Reshape();

 private:
  friend class ColliderProxy;

  virtual std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
  // Where that shape's origin lies in the object's space.
  virtual Vec3 ShapeOrigin() const { return _center; }

  Vec3 _center;
  bool _trigger = false;
  std::shared_ptr<const PhysicsMaterial> _material;
  Fresh<std::shared_ptr<ColliderProxy>> _proxy;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), _size(size) {}

  Vec3 Size() const { return _size; }
  void SetSize(Vec3 size);

 private:
  std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

  Vec3 _size;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), _radius(radius) {}

  float Radius() const { return _radius; }
  void SetRadius(float radius);

 private:
  std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

  float _radius;
};

// Stands along y. Its height includes the caps.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider(float radius, float height, Vec3 center = {}) : Collider(center), _radius(radius), _height(height) {}

  float Radius() const { return _radius; }
  float Height() const { return _height; }
  void SetSize(float radius, float height);

 private:
  std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

  float _radius;
  float _height;
};

// A triangle mesh or a height field; the latter must not be scaled. On a simulated body only queries see it.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const CollisionShape> shape, Vec3 center = {})
      : Collider(center), _shape(std::move(shape)) {}

  const PhysicsMaterial& MaterialAt(Vec3 point) const override;

 private:
  std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
  Vec3 ShapeOrigin() const override;

  std::shared_ptr<const CollisionShape> _shape;
};

}  // namespace Velmora
