/*
 * Turns calls on the component into changes to its BodyProxy, which holds the native body. While
 * Simulated() is null, velocities read as zero and pushes are dropped. Instant pushes change the
 * velocity at once, while lasting ones add up in the proxy as accelerations.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/detail/physics_world.h"

namespace Velmora {
namespace {

constexpr float kLeastMass = 1e-3f;

bool IgnoresMass(Push kind) { return kind == Push::Acceleration || kind == Push::VelocityChange; }
bool IsInstant(Push kind) { return kind == Push::Impulse || kind == Push::VelocityChange; }

}  // namespace

void RigidBody::SetMass(float kilograms) {
  // Zero, negative and NaN all become 0.001 here; NaN does because std::max returns its first
  // argument when the comparison fails.
  _mass = std::max(kLeastMass, kilograms);
  if (*_proxy) (*_proxy)->NoteChanged();
}

void RigidBody::SetKinematic(bool kinematic) {
  // The new flag is stored even without a proxy; only a real change restarts one.
  if (std::exchange(_kinematic, kinematic) == kinematic || !*_proxy) return;
  (*_proxy)->Restart();
}

void RigidBody::SetCenterOfMass(Vec3 local) {
  if (_centerOfMass && IsNear(*_centerOfMass, local)) return;
  _centerOfMass = local;
  if (*_proxy) (*_proxy)->NoteChanged();
}

Vec3 RigidBody::WorldCenterOfMass() const {
  if (BodyProxy* body = Simulated()) return FromNative(body->Current().getCenterOfMassPosition());
  // The offset is turned with the object but not scaled. Without a set centre this is the object's
  // origin.
  return GetObject().Position() + GetObject().DirectionToWorld(_centerOfMass.value_or(Vec3()));
}

Vec3 RigidBody::Velocity() const { return Simulated() ? FromNative(Simulated()->native.getLinearVelocity()) : Vec3(); }

Vec3 RigidBody::AngularVelocity() const {
  return Simulated() ? FromNative(Simulated()->native.getAngularVelocity()) : Vec3();
}

Vec3 RigidBody::VelocityAt(Vec3 point) const {
  // A spin of 2 rad/s about +y adds -6 m/s along z at a point 3 m along +x from the centre of
  // mass.
  return Velocity() + glm::cross(AngularVelocity(), point - WorldCenterOfMass());
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (Simulated() && IsFinite(velocity)) Simulated()->native.setLinearVelocity(ToNative(velocity));
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (Simulated() && IsFinite(velocity)) Simulated()->native.setAngularVelocity(ToNative(velocity));
}

void RigidBody::AddForce(Vec3 force, Push kind) {
  if (!Simulated() || !IsFinite(force)) return;
  // From here on `force` is an acceleration or a change of velocity: an impulse of 10 N s on 2 kg
  // adds 5 m/s.
  if (!IgnoresMass(kind)) force /= _mass;
  if (IsInstant(kind)) {
    SetVelocity(Velocity() + force);
  } else {
    Simulated()->acceleration += force;
  }
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point, Push kind) {
  AddForce(force, kind);
  // The torque must go through the inertia tensor in AddTorque, so a push that ignores mass is
  // first turned back into a force or an impulse.
  AddTorque(glm::cross(point - WorldCenterOfMass(), IgnoresMass(kind) ? force * _mass : force),
            IsInstant(kind) ? Push::Impulse : Push::Force);
}

void RigidBody::AddTorque(Vec3 torque, Push kind) {
  if (!Simulated() || !IsFinite(torque)) return;
  if (!IgnoresMass(kind)) torque = FromNative(Simulated()->Current().getInvInertiaTensorWorld() * ToNative(torque));
  if (IsInstant(kind)) {
    SetAngularVelocity(AngularVelocity() + torque);
  } else {
    Simulated()->angularAcceleration += torque;
  }
}

std::span<const Collision> RigidBody::Contacts() const {
  return Simulated() ? Simulated()->Contacts() : std::span<const Collision>();
}

void RigidBody::OnEnable() { *_proxy = PhysicsWorld::Get().Add(*this); }

void RigidBody::OnDisable() {
  // The pointer is emptied before Retire runs, and the temporary keeps the proxy alive until it
  // returns.
  if (*_proxy) std::exchange(*_proxy, nullptr)->Retire();
}

}  // namespace Velmora
