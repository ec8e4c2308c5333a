#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/native.h"
#include "engine/physics/rigid_body.h"

namespace Velmora {

class ColliderProxy;
class PhysicsWorld;

// An enabled RigidBody as the world knows it. It keeps the simulated pose apart from the one its object shows.
// A kinematic body is not in the solver at all: its colliders are obstacles that happen to move.
class BodyProxy {
 public:
  BodyProxy(PhysicsWorld& world, RigidBody& body);

  // The enabled body at or above the object, or null.
  static BodyProxy* Above(const Object& object);

  btRigidBody native;  // its frame is at the centre of mass
  // Gathered for the next step.
  Vec3 acceleration;
  Vec3 angularAcceleration;

  RigidBody& Body() const { return _body; }
  bool IsSimulated() const { return !_body.IsKinematic(); }
  Vec3 CenterOfMass() const { return _centerOfMass; }
  const std::vector<ColliderProxy*>& Colliders() const { return _colliders; }
  // Of the object's origin.
  Pose SimulatedPose() const;
  // Of a point of a descendant, in the body's axes. Scene space is avoided, since it is coarse far from the origin.
  Pose PoseOf(const Object& part, Vec3 localPoint) const;
  // The native body, with everything that code has changed taken in.
  const btRigidBody& Current();

  void Attach(ColliderProxy& collider);
  void Detach(ColliderProxy& collider);
  // Its mass or shape needs rebuilding.
  void NoteChanged() { _changed = true; }
  // Stops dead, and enters or leaves the solver as the kinematic switch says.
  void Restart();
  void Retire();

  // Takes in changes of shape, and moves made by code.
  void Sync();
  void ShiftOrigin(Vec3 shift);
  void BeginStep();
  // Gravity, forces and drag.
  void Accelerate(float step);
  void EndStep();
  // Puts the object that far from the last step's pose to the present one.
  void ShowPose(float fraction);

  // What the point's velocity was before the solver ran.
  Vec3 VelocityBeforeContacts(Vec3 point) const;
  void NoteContact(const Collision& collision);
  std::span<const Collision> Contacts() const { return _contacts; }
  const std::vector<Collision>& EarlierContacts() const { return _earlierContacts; }

 private:
  void Rebuild();
  void LeaveSolver();
  void Teleport(const Pose& pose);
  Pose ObjectPose() const;

  PhysicsWorld& _world;
  RigidBody& _body;
  std::vector<ColliderProxy*> _colliders;
  std::vector<std::shared_ptr<btCollisionShape>> _parts;  // kept alive for the compound
  std::unique_ptr<btCompoundShape> _compound;
  bool _changed = true;
  Vec3 _centerOfMass;
  Pose _previous;  // simulated, one step ago
  Pose _shown;     // what the object was last given; any difference is a move made by code
  Vec3 _velocityBeforeContacts;
  Vec3 _turnBeforeContacts;
  std::vector<Collision> _contacts;
  std::vector<Collision> _earlierContacts;
};

}  // namespace Velmora
