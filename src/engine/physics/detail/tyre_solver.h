#pragma once

#include <LinearMath/btTransform.h>

#include <span>

#include "engine/physics/friction_curve.h"

class btRigidBody;

namespace Velmora {

// One wheel for the length of one sub-step, in world space.
struct Tyre {
  btRigidBody* body = nullptr;

  float radius = 0;       // m
  float inertia = 0;      // kg m², about the axle
  float motorTorque = 0;  // N m
  float brakeTorque = 0;  // N m, not negative
  float spinDamping = 0;  // N m per rad/s
  FrictionCurve forwardFriction;
  FrictionCurve sidewaysFriction;

  bool grounded = false;
  btVector3 point{0, 0, 0};     // The contact.
  btVector3 normal{0, 0, 0};    // Of the ground.
  btVector3 forward{0, 0, 0};   // The rolling direction, in the ground's plane.
  btVector3 sideways{0, 0, 0};  // To the right of it.
  btVector3 velocity{0, 0, 0};  // Of the body at the contact, as it really moved in the last sub-step.
  float springLoad = 0;         // N
  float overTravel = 0;         // m beyond the bump stop; negative while short of it.

  // Carried from one sub-step to the next.
  float spin = 0;  // rad/s, positive when rolling forward
  float forwardImpulse = 0;
  float sidewaysImpulse = 0;
  float brakeImpulse = 0;
  float forwardCreep = 0;  // m that the tread has been dragged while it should have stuck
  float sidewaysCreep = 0;

  // Results.
  float forwardSlip = 0;   // Positive when the tread outruns the ground.
  float sidewaysSlip = 0;  // Tangent of the slip angle, positive when sliding to the right.
};

// Applies spring, tyre and brake impulses to the wheels and their bodies. Friction is solved implicitly, for all
// wheels together, so it turns into true sticking at rest instead of jitter or creep.
void SolveTyres(std::span<Tyre* const> tyres, float step);

}  // namespace Velmora
