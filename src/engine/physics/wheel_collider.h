#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/physics/friction_curve.h"
#include "engine/scene/component.h"

namespace Velmora {

class Collider;
class PhysicsWorld;
struct PhysicsMaterial;
struct Tyre;

// Where a wheel stands on the ground, in scene space as of the last step.
struct WheelHit {
  Ref<Collider> collider;
  const PhysicsMaterial* material = nullptr;  // good while `collider` is not empty
  Vec3 point;
  Vec3 normal;
  float load = 0;          // N
  float forwardSlip = 0;   // tread speed less ground speed, over ground speed: -1 when locked while rolling forward
  float sidewaysSlip = 0;  // tangent of the slip angle, positive when sliding to the right
};

// A sprung, spinning wheel that carries the RigidBody above it. It feels the ground along one ray and meets the
// layers that its object's layer meets. Its object marks the hub at rest, whatever the body weighs.
class WheelCollider final : public Component {
 public:
  Vec3 center;           // of the hub, in the object's space
  float radius = 0.33f;  // m
  float mass = 25;       // kg; only resists spinning up

  float loadShare = 0.25f;       // of the body's weight, at rest
  float springFrequency = 1.6f;  // Hz
  float dampingRatio = 0.5f;     // 1 just avoids a bounce
  float bumpTravel = 0.16f;      // m from rest to the bump stop
  float extraLoad = 0;           // N added to the spring's force, as by an anti-roll bar

  FrictionCurve forwardFriction;
  FrictionCurve sidewaysFriction;
  float spinDamping = 0.25f;  // N m per rad/s

  float motorTorque = 0;  // N m
  float brakeTorque = 0;  // N m
  float steerAngle = 0;   // degrees to the right

  bool IsGrounded() const { return _state->grounded; }
  // Zero while it is in the air.
  const WheelHit& Hit() const { return _state->hit; }
  // Positive when rolling forward.
  float Rpm() const;
  // Metres above rest; negative while it hangs.
  float Compression() const { return _state->compression; }
  // Where to draw the wheel, in scene space: sprung, steered and spun.
  Vec3 HubPosition() const;
  Quat HubRotation() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  struct State {
    std::shared_ptr<Tyre> tyre;
    WheelHit hit;
    bool grounded = false;
    float compression = 0;
    float angle = 0;  // degrees rolled
  };

  // Feels for the ground and fills in the tyre for a sub-step; null when the body is not simulated.
  Tyre* BeginSubStep(const PhysicsWorld& world);
  void EndSubStep(float step);

  Fresh<State> _state;
};

}  // namespace Velmora
