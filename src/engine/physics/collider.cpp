/*
 * Connects collider components to the physics world through a proxy that exists while they are
 * enabled. Changes are stored here and noted on the proxy; without one they are merely stored.
 * MakeShape turns the stored sizes and a scale into a Bullet shape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_shape.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace Velmora {

Collider& Collider::SetTrigger(bool trigger) {
  _trigger = trigger;
  Reshape();
  return *this;
}

const PhysicsMaterial& Collider::Material() const {
  static const PhysicsMaterial kPlain;
  return _material ? *_material : kPlain;
}

// Needs no note to the proxy, since the material is not part of the shape.
Collider& Collider::SetMaterial(std::shared_ptr<const PhysicsMaterial> material) {
  _material = std::move(material);
  return *this;
}

Collider& Collider::SetCenter(Vec3 center) {
  _center = center;
  Reshape();
  return *this;
}

RigidBody* Collider::Body() const { return GetObject().GetInParents<RigidBody>(); }

void Collider::OnEnable() { *_proxy = PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
  // The pointer is cleared before Retire runs, so the collider no longer refers to a proxy that is
  // leaving.
  if (*_proxy) std::exchange(*_proxy, nullptr)->Retire();
}

void Collider::OnMoved() {
  if (*_proxy) (*_proxy)->Note(ColliderProxy::kMoved);
}

void Collider::OnTreeChanged() {
  if (*_proxy) (*_proxy)->Note(ColliderProxy::kReparented);
}

void Collider::OnLayerChanged() { Reshape(); }

void Collider::Reshape() {
  if (*_proxy) (*_proxy)->Note(ColliderProxy::kReshaped);
}

void BoxCollider::SetSize(Vec3 size) {
  _size = size;
  Reshape();
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
  // Bullet wants half extents, and a mirrored scale must not make them negative: size 2 at scale
  // -3 gives 3.
  return std::make_shared<btBoxShape>(ToNative(glm::abs(_size * scale) / 2.0f));
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  Reshape();
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
  scale = glm::abs(scale);
  // A sphere cannot stretch, so the largest scale counts: radius 0.5 at (1, 2, 3) gives 1.5.
  return std::make_shared<btSphereShape>(_radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::SetSize(float radius, float height) {
  _radius = radius;
  _height = height;
  Reshape();
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
  scale = glm::abs(scale);
  const float radius = _radius * std::max(scale.x, scale.z);
  // Bullet's height leaves out the round ends: height 2 with radius 0.5 gives 1. A capsule shorter
  // than its ends becomes a sphere.
  return std::make_shared<btCapsuleShape>(radius, std::max(0.0f, _height * scale.y - 2 * radius));
}

const PhysicsMaterial& MeshCollider::MaterialAt(Vec3 point) const {
  const PhysicsMaterial* painted = _shape->MaterialAt(GetObject().PointToLocal(point) - Center());
  return painted ? *painted : Material();
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
  btCollisionShape& native = _shape->Native();
  // Shares the native shape, with a pointer that keeps _shape alive. Shapes other than triangle
  // meshes are returned as they are, whatever the scale.
  if (IsNear(scale, Vec3(1)) || native.getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return {_shape, &native};
  // The scaled shape only refers to the original mesh, so its deleter holds _shape until the
  // wrapper is gone.
  return {new btScaledBvhTriangleMeshShape(static_cast<btBvhTriangleMeshShape*>(&native), ToNative(scale)),
          [keepAlive = _shape](btCollisionShape* scaled) { delete scaled; }};
}

Vec3 MeshCollider::ShapeOrigin() const { return Center() + _shape->NativeOrigin(); }

}  // namespace Velmora
