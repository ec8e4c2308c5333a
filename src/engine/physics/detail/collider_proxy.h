#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/detail/native.h"

namespace Velmora {

class BodyProxy;
class PhysicsWorld;

// An enabled collider as the world knows it: a leaf of the query tree and, for the solver, either a part of a
// simulated body or an obstacle of its own.
class ColliderProxy : public std::enable_shared_from_this<ColliderProxy> {
 public:
  enum Change : uint8_t { kMoved = 1, kReparented = 2, kReshaped = 4 };

  ColliderProxy(PhysicsWorld& world, Collider& collider);

  // Null once retired.
  Collider* GetCollider() const { return _collider; }
  BodyProxy* Body() const { return _body; }
  const std::shared_ptr<btCollisionShape>& Shape() const { return _shape; }
  const btTransform& Transform() const { return _obstacle.getWorldTransform(); }
  const btDbvtVolume& Volume() const { return _leaf->volume; }
  const Pose& PoseInBody() const { return _poseInBody; }
  int Layer() const { return _layer; }
  bool IsTrigger() const { return _trigger; }

  // Joins the world's list of colliders to be synchronised.
  void Note(Change change);
  void Sync();
  // Leaves the world for good.
  void Retire();
  void ForgetBody();

 private:
  void Rebuild(Vec3 scale);
  void SetBody(BodyProxy* body);
  void Place();
  void RemoveObstacle();

  PhysicsWorld& _world;
  Collider* _collider;
  BodyProxy* _body = nullptr;
  std::shared_ptr<btCollisionShape> _shape;
  btCollisionObject _obstacle;
  btDbvtNode* _leaf = nullptr;
  Vec3 _scale;
  Pose _poseInBody;
  int _layer = 0;
  bool _trigger = false;
  uint8_t _changes = 0;
};

}  // namespace Velmora
