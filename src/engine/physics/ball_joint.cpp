/*
 * Keeps a Bullet constraint between two bodies for as long as both can take part. Connect only
 * records the wish; Link makes the constraint once both bodies are simulated, and Unlink drops it
 * when one leaves.
 */
#include "engine/physics/ball_joint.h"

#include "engine/physics/detail/physics_world.h"

namespace Velmora {

// A constraint that is in the solver for as long as it lives.
class JointLink {
 public:
  JointLink(btDynamicsWorld& solver, BodyProxy& a, Vec3 anchorA, BodyProxy& b, Vec3 anchorB, Vec3 limits)
      : _solver(solver), _constraint(a.native, b.native, Frame(a, anchorA), Frame(b, anchorB)) {
    _constraint.setAngularLowerLimit(ToNative(-limits * kDegToRad));
    _constraint.setAngularUpperLimit(ToNative(limits * kDegToRad));
    // The flag stops the two linked bodies from colliding with each other.
    _solver.addConstraint(&_constraint, true);
  }
  // The solver holds the constraint's address, so a link must stay where it was made.
  JointLink(const JointLink&) = delete;
  ~JointLink() { _solver.removeConstraint(&_constraint); }

  bool Holds(const BodyProxy& body) const {
    return &_constraint.getRigidBodyA() == &body.native || &_constraint.getRigidBodyB() == &body.native;
  }

 private:
  // Bullet puts a body's origin at its centre of mass: an anchor at height 1 with the centre at
  // 0.25 becomes 0.75.
  static btTransform Frame(const BodyProxy& body, Vec3 anchor) { return ToNative(Pose{anchor - body.CenterOfMass()}); }

  btDynamicsWorld& _solver;
  btGeneric6DofSpring2Constraint _constraint;
};

void BallJoint::Connect(RigidBody& other, Vec3 ownAnchor, Vec3 otherAnchor, Vec3 limits) {
  // Link leaves an existing constraint alone, so the old one must go for the new values to count.
  Disconnect();
  _other = other;
  _ownAnchor = ownAnchor;
  _otherAnchor = otherAnchor;
  _limits = limits;
}

void BallJoint::Disconnect() {
  _other = nullptr;
  _link->reset();
}

void BallJoint::OnEnable() { PhysicsWorld::Get().Add(*this); }

void BallJoint::OnDisable() {
  _link->reset();
  PhysicsWorld::Get().Remove(*this);
}

void BallJoint::Link(PhysicsWorld& world) {
  if (*_link || !_other) return;
  BodyProxy* own = BodyProxy::Above(GetObject());
  BodyProxy* other = BodyProxy::Above(_other->GetObject());
  if (!own || !other || own == other || !own->IsSimulated() || !other->IsSimulated()) return;
  *_link = std::make_shared<JointLink>(world.Solver(), *own, _ownAnchor, *other, _otherAnchor, _limits);
}

void BallJoint::Unlink(const BodyProxy& leaving) {
  if (*_link && (*_link)->Holds(leaving)) _link->reset();
}

}  // namespace Velmora
