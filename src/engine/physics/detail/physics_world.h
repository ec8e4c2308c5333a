/*
 * Ties the Bullet solver and the parts it is built from to a separate bounding-volume tree that
 * the scene queries search. Bodies, wheels and joints register as plain pointers and have to be
 * removed before they die; changed colliders are held by shared pointers. RaiseEvents calls
 * SyncColliders before it looks for touching pairs, and it compares them with those of the call
 * before.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/detail/contacts.h"
#include "engine/physics/physics.h"

namespace Velmora {

class BallJoint;
class WheelCollider;

// Everything that is simulated or can be hit, behind the components and the Physics functions.
class PhysicsWorld {
 public:
  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // Throws when there is no PhysicsSystem.
  static PhysicsWorld& Get();

  btDiscreteDynamicsWorld& Solver() { return _solver; }
  btDbvt& QueryTree() { return _queryTree; }

  std::shared_ptr<ColliderProxy> Add(Collider& collider);
  std::shared_ptr<BodyProxy> Add(RigidBody& body);
  void Add(WheelCollider& wheel) { _wheels.push_back(&wheel); }
  void Add(BallJoint& joint) { _joints.push_back(&joint); }
  // Matches by address; a body that is not listed is ignored.
  void Remove(BodyProxy& body) { std::erase(_bodies, &body); }
  void Remove(WheelCollider& wheel) { std::erase(_wheels, &wheel); }
  void Remove(BallJoint& joint) { std::erase(_joints, &joint); }
  void UnlinkJoints(const BodyProxy& body);
  void NoteChanged(std::shared_ptr<ColliderProxy> collider) { _changedColliders.push_back(std::move(collider)); }

  void SyncColliders();
  void Sync();
  void ShiftOrigin(Vec3 shift);
  void Step(float seconds);
  void RaiseEvents();
  void ShowPoses(float fraction);

  std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers, const BodyProxy* ignored) const;
  std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float length, LayerMask layers) const;
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) const;

 private:
  // A solid inside a trigger.
  struct Visit {
    Ref<Collider> trigger;
    Ref<Collider> visitor;

    // Both references have to match, so one visitor inside two triggers makes two visits.
    friend bool operator==(const Visit&, const Visit&) = default;
  };

  // Outer bodies first, since placing one drags along the objects of those inside it.
  std::vector<BodyProxy*> SimulatedBodies() const;
  int SubStepCount(const std::vector<BodyProxy*>& bodies, float seconds) const;
  void SubStep(const std::vector<BodyProxy*>& bodies, float step);
  std::vector<Visit> FindVisits() const;
  void RaiseTriggerEvents();
  void RaiseCollisionEvents();

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  LayerFilter _layerFilter;
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _constraints;
  // Holds the addresses of the four members passed here. Members are built in order of declaration
  // and destroyed in reverse, so this one has to stay below them.
  btDiscreteDynamicsWorld _solver{&_dispatcher, &_broadphase, &_constraints, &_configuration};
  btDbvt _queryTree;

  std::vector<BodyProxy*> _bodies;
  std::vector<WheelCollider*> _wheels;
  std::vector<BallJoint*> _joints;
  std::vector<std::shared_ptr<ColliderProxy>> _changedColliders;
  // The pairs found by the last RaiseTriggerEvents, kept to tell enter, stay and exit apart in the
  // next.
  std::vector<Visit> _visits;
};

}  // namespace Velmora
