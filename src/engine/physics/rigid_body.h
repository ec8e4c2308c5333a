#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class BodyProxy;
class Collider;

// What a push is measured in.
enum class Push {
  Force,           // N, acting throughout the next step
  Acceleration,    // the same, whatever the mass
  Impulse,         // N s, at once
  VelocityChange,  // the same, whatever the mass
};

// A body touching another collider, in scene space.
struct Collision {
  Ref<Collider> other;
  Vec3 point;
  Vec3 normal;            // away from the other
  Vec3 relativeVelocity;  // the other's less the body's own, before the contact acted
};

// Makes its object fall, collide and answer to forces, with the colliders at and below it as one shape.
// Moving or turning the object teleports the body and keeps its velocity.
class RigidBody final : public Component {
 public:
  explicit RigidBody(float mass = 1) : _mass(mass) {}

  float drag = 0;                // share of the velocity lost per second
  float angularDrag = 0.05f;     // the same for turning
  float maxAngularVelocity = 7;  // rad/s
  bool useGravity = true;
  bool freezeRotation = false;  // only code turns it
  // Between steps the object shows a pose up to one step old, so it moves evenly at any frame rate. Fixed steps
  // always see the simulated pose.
  bool interpolate = false;

  Event<const Collision&> OnCollisionEnter;
  Event<const Collision&> OnCollisionExit;

  float Mass() const { return _mass; }
  void SetMass(float kilograms);
  // A kinematic body goes only where its object is put. Becoming one, or being switched off, stops it.
  bool IsKinematic() const { return _kinematic; }
  void SetKinematic(bool kinematic);
  // In the object's axes, unscaled. Until it is set, the middle of the colliders.
  void SetCenterOfMass(Vec3 local);
  Vec3 WorldCenterOfMass() const;

  // Scene space; m/s and rad/s. Setters and pushes do nothing to a body that is kinematic or switched off, and
  // ignore values that are not finite.
  Vec3 Velocity() const;
  Vec3 AngularVelocity() const;
  Vec3 VelocityAt(Vec3 point) const;
  void SetVelocity(Vec3 velocity);
  void SetAngularVelocity(Vec3 velocity);
  void AddForce(Vec3 force, Push kind = Push::Force);
  void AddForceAt(Vec3 force, Vec3 point, Push kind = Push::Force);
  void AddTorque(Vec3 torque, Push kind = Push::Force);

  // What it touched in the last step, one entry for each collider.
  std::span<const Collision> Contacts() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class BodyProxy;

  // Null unless the body is simulated.
  BodyProxy* Simulated() const { return _kinematic ? nullptr : _proxy->get(); }

  float _mass;
  bool _kinematic = false;
  std::optional<Vec3> _centerOfMass;
  Fresh<std::shared_ptr<BodyProxy>> _proxy;
};

}  // namespace Velmora
