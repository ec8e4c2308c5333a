/*
 * Models a wheel as one ray, a damped spring and a Tyre record. BeginSubStep finds the ground,
 * works out the spring's load and fills in the tyre; EndSubStep then reads back the slip and spin
 * found there. Both need the tyre that OnEnable makes, and the public getters read the same
 * `_state`.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/core/time.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/detail/tyre_solver.h"

namespace Velmora {
namespace {

constexpr float kRadiansPerSecondToRpm = 60 / (2 * kPi);
// Cosine of the steepest lean against the ground at which the tread still stands on it.
constexpr float kLeastUprightness = 0.35f;

}  // namespace

float WheelCollider::Rpm() const { return _state->tyre ? _state->tyre->spin * kRadiansPerSecondToRpm : 0; }

Vec3 WheelCollider::HubPosition() const {
  // Past the bump stop the drawn hub stays put, though `compression` goes on growing.
  return GetObject().PointToWorld(center) + GetObject().Up() * std::min(_state->compression, bumpTravel);
}

Quat WheelCollider::HubRotation() const {
  // Between steps the roll is carried on at the present spin; otherwise a drawn wheel would turn
  // in jerks.
  const float sinceStep = Time::InFixedStep() ? 0 : Time::FixedStepFraction() * Time::kFixedStep;
  const float angle = _state->angle + Rpm() / kRadiansPerSecondToRpm * kRadToDeg * sinceStep;
  return GetObject().Rotation() * FromEuler(angle, steerAngle, 0);
}

void WheelCollider::OnEnable() {
  // The tyre must exist before the world knows the wheel, since BeginSubStep dereferences it.
  // OnDisable goes the other way round.
  _state->tyre = std::make_shared<Tyre>();
  PhysicsWorld::Get().Add(*this);
}

void WheelCollider::OnDisable() {
  PhysicsWorld::Get().Remove(*this);
  *_state = {};
}

Tyre* WheelCollider::BeginSubStep(const PhysicsWorld& world) {
  Tyre& tyre = *_state->tyre;
  BodyProxy* body = BodyProxy::Above(GetObject());
  _state->hit = {};
  _state->grounded = false;
  if (!body || !body->IsSimulated()) {
    // Also clears the spin, so a wheel starts from rest when its body is simulated again.
    tyre = {};
    _state->compression = 0;
    return nullptr;
  }

  tyre.body = &body->native;
  tyre.radius = radius;
  // The inertia of a solid disc: 25 kg at 0.33 m gives about 1.36 kg m².
  tyre.inertia = mass * radius * radius / 2;
  tyre.motorTorque = motorTorque;
  tyre.brakeTorque = std::abs(brakeTorque);
  tyre.spinDamping = spinDamping;
  tyre.forwardFriction = forwardFriction;
  tyre.sidewaysFriction = sidewaysFriction;

  const Pose hub = body->SimulatedPose() * body->PoseOf(GetObject(), center);
  const Vec3 up = hub.rotation * kUp;
  const float pulse = 2 * kPi * springFrequency;
  // How far the weight presses the spring at rest, from g / ω². At 1.6 Hz that is about 0.097 m.
  const float sag = Physics::kGravity / Square(pulse);
  // The ray starts well above the hub, so that a wheel driven deep into the ground still finds it.
  const float headroom = bumpTravel + radius;
  const auto ground = world.Raycast({hub.position + up * headroom, -up}, headroom + radius + sag,
                                    Physics::LayersMeeting(GetObject().Layer()), body);
  tyre.grounded = _state->grounded = ground && glm::dot(ground->normal, up) > kLeastUprightness;
  if (!tyre.grounded) {
    // Hanging at -sag, the spring is at its free length and would push with no force.
    _state->compression = -sag;
    return &tyre;
  }

  // Zero when the ground lies one radius below the resting hub. With the default sizes, a hit at
  // 0.72 m gives 0.82 - 0.72 = 0.10 m.
  _state->compression = headroom + radius - ground->distance;
  const Vec3 heading = hub.rotation * AngleAxis(steerAngle, kUp) * kForward;
  tyre.point = ToNative(ground->point);
  tyre.normal = ToNative(ground->normal);
  tyre.forward = ToNative(Normalized(ProjectOnPlane(heading, ground->normal)));
  tyre.sideways = tyre.normal.cross(tyre.forward);
  // Positive only beyond the bump stop, where the spring's own force no longer grows.
  tyre.overTravel = _state->compression - bumpTravel;

  const float sprungMass = loadShare * tyre.body->getMass();
  tyre.velocity = tyre.body->getVelocityInLocalPoint(tyre.point - tyre.body->getCenterOfMassPosition());
  const float rising = tyre.normal.dot(tyre.velocity);
  // An acceleration, equal to g at zero compression, so that the wheel then carries just its share
  // of the weight.
  const float spring = Square(pulse) * (sag + std::min(_state->compression, bumpTravel));
  // Rising lowers the load and sinking raises it. The floor of zero applies after `extraLoad`, so
  // the ground never pulls the wheel down.
  tyre.springLoad = std::max(0.0f, sprungMass * (spring - 2 * dampingRatio * pulse * rising) + extraLoad);
  _state->hit = {ground->collider, ground->material, ground->point, ground->normal, tyre.springLoad};
  return &tyre;
}

void WheelCollider::EndSubStep(float step) {
  const Tyre& tyre = *_state->tyre;
  _state->hit.forwardSlip = tyre.forwardSlip;
  _state->hit.sidewaysSlip = tyre.sidewaysSlip;
  // Wrapping keeps the angle small, so that a long drive does not wear away its precision.
  _state->angle = Repeat(_state->angle + tyre.spin * kRadToDeg * step, 360);
}

}  // namespace Velmora
