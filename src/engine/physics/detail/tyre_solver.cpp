#include "engine/physics/detail/tyre_solver.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmora {
namespace {

constexpr int kIterations = 8;
// Slip is a ratio of speeds; below this one (m/s) the ratio would only measure noise.
constexpr float kSlipSpeedFloor = 3;
// Below this speed (m/s) a tyre gives no way at all until it slides, so a parked car does not creep.
constexpr float kStickingSpeed = 0.1f;
// Joints and contacts are solved after the tyres and drag them a little. That is undone at this rate, per second.
constexpr float kCreepRecovery = 20;
// How fast a wheel pressed past its bump stop lifts the body: m/s per metre, and the cap in m/s.
constexpr float kBumpStopRate = 10;
constexpr float kBumpStopMaxSpeed = 1;

// A direction in which the ground can push a tyre.
struct Axis {
  float inverseMass = 0;
  float compliance = 0;  // Slip speed per unit of impulse, on the rising part of the friction curve.
  float limit = 0;       // Largest impulse.
};

// A tyre with the values that hold for the whole sub-step.
class TyreRow {
 public:
  TyreRow(Tyre& tyre, float step) : _tyre(tyre), _step(step), _arm(tyre.point - tyre.body->getCenterOfMassPosition()) {}

  void Prepare() {
    TrackCreep();
    if (_tyre.grounded) {
      MeasureSlip();
      SetGrip();
    } else {
      _tyre.forwardSlip = _tyre.sidewaysSlip = _tyre.forwardImpulse = _tyre.sidewaysImpulse = 0;
    }
  }

  // Applies the known forces, and the last sub-step's friction as a first guess.
  void Start() {
    _tyre.spin += _tyre.motorTorque * _step / _tyre.inertia;
    _tyre.spin /= 1 + _tyre.spinDamping * _step / _tyre.inertia;
    _tyre.spin += Limit(_tyre.brakeImpulse, _tyre.brakeTorque * _step) / _tyre.inertia;
    if (!_tyre.grounded) return;
    Push(_tyre.normal, _tyre.springLoad * _step);
    PushForward(Limit(_tyre.forwardImpulse, _forward.limit));
    Push(_tyre.sideways, Limit(_tyre.sidewaysImpulse, _sideways.limit));
  }

  void Iterate() {
    if (!_tyre.grounded) {
      Brake(-_tyre.spin * _tyre.inertia);
      return;
    }
    SolveBumpStop();
    SolveRolling();
    const float error =
        Speed(_tyre.sideways) + _tyre.sidewaysCreep * kCreepRecovery + _sideways.compliance * _tyre.sidewaysImpulse;
    const float wanted = -error / (_sideways.inverseMass + _sideways.compliance);
    Push(_tyre.sideways, Accumulate(_tyre.sidewaysImpulse, wanted, _sideways.limit));
  }

  void Finish() {
    if (_tyre.grounded) MeasureSlip();
  }

 private:
  static float Limit(float& impulse, float limit) { return impulse = std::clamp(impulse, -limit, limit); }

  // Adds to a bounded total and returns what was really added.
  static float Accumulate(float& total, float change, float limit) {
    const float before = total;
    total += change;
    return Limit(total, limit) - before;
  }

  float Speed(const btVector3& direction) const { return _tyre.body->getVelocityInLocalPoint(_arm).dot(direction); }
  float InverseMass(const btVector3& direction) const {
    return _tyre.body->computeImpulseDenominator(_tyre.point, direction);
  }
  void Push(const btVector3& direction, float impulse) { _tyre.body->applyImpulse(direction * impulse, _arm); }

  void PushForward(float impulse) {
    Push(_tyre.forward, impulse);
    _tyre.spin -= impulse * _tyre.radius / _tyre.inertia;
  }

  void Brake(float wanted) {
    _tyre.spin += Accumulate(_tyre.brakeImpulse, wanted, _tyre.brakeTorque * _step) / _tyre.inertia;
  }

  void TrackCreep() {
    const bool sticking = _tyre.grounded && _tyre.velocity.length() < kStickingSpeed &&
                          std::abs(_tyre.spin * _tyre.radius) < kStickingSpeed;
    const auto track = [&](float& creep, float speed) {
      creep = sticking ? creep + speed * _step : 0;
      Limit(creep, kStickingSpeed / kCreepRecovery / 2);
    };
    track(_tyre.forwardCreep, _tyre.velocity.dot(_tyre.forward) - _tyre.spin * _tyre.radius);
    track(_tyre.sidewaysCreep, _tyre.velocity.dot(_tyre.sideways));
  }

  void MeasureSlip() {
    const float rolling = Speed(_tyre.forward);
    const float reference = std::max(std::abs(rolling), kSlipSpeedFloor);
    _tyre.forwardSlip = (_tyre.spin * _tyre.radius - rolling) / reference;
    _tyre.sidewaysSlip = Speed(_tyre.sideways) / reference;
  }

  // Past the peak the two directions share one grip, in proportion to their slips: a locked wheel cannot steer.
  void SetGrip() {
    const float forward = _tyre.forwardSlip / _tyre.forwardFriction.peakSlip;
    const float sideways = _tyre.sidewaysSlip / _tyre.sidewaysFriction.peakSlip;
    const float rolling = std::max(0.0f, std::abs(Speed(_tyre.forward)) - kStickingSpeed);
    const float combined = std::hypot(forward, sideways);
    const auto axis = [&](const FrictionCurve& curve, const btVector3& direction, float otherSlip) {
      const float loadImpulse = _tyre.springLoad * _step;
      const float slip = std::max(combined, 1.0f);
      const float share = std::sqrt(std::max(0.0f, 1 - otherSlip * otherSlip / (slip * slip)));
      const float peak = std::max(curve.Grip(curve.peakSlip) * loadImpulse, SIMD_EPSILON);
      return Axis{.inverseMass = InverseMass(direction),
                  .compliance = rolling * curve.peakSlip / peak,
                  .limit = curve.Grip(slip * curve.peakSlip) * loadImpulse * share};
    };
    _forward = axis(_tyre.forwardFriction, _tyre.forward, sideways);
    _sideways = axis(_tyre.sidewaysFriction, _tyre.sideways, forward);
  }

  void SolveBumpStop() {
    const float over = _tyre.overTravel;
    const float least = over > 0 ? std::min(over * kBumpStopRate, kBumpStopMaxSpeed) : over / _step;
    const float change = std::max((least - Speed(_tyre.normal)) / InverseMass(_tyre.normal), -_bumpImpulse);
    _bumpImpulse += change;
    Push(_tyre.normal, change);
  }

  // Brake and tread act on the same light wheel, so they are solved as a pair: first as if the brake held, then
  // with whatever the brake could really give.
  void SolveRolling() {
    const float softness = _forward.compliance * _tyre.forwardImpulse;
    const float groundSpeed = Speed(_tyre.forward) + _tyre.forwardCreep * kCreepRecovery;
    float held = _tyre.forwardImpulse;
    const float ifHeld =
        Accumulate(held, -(groundSpeed + softness) / (_forward.inverseMass + _forward.compliance), _forward.limit);
    Brake(ifHeld * _tyre.radius - _tyre.spin * _tyre.inertia);

    const float error = groundSpeed - _tyre.spin * _tyre.radius + softness;
    const float inverseMass = _forward.inverseMass + _tyre.radius * _tyre.radius / _tyre.inertia;
    PushForward(Accumulate(_tyre.forwardImpulse, -error / (inverseMass + _forward.compliance), _forward.limit));
  }

  Tyre& _tyre;
  float _step;
  btVector3 _arm;
  Axis _forward;
  Axis _sideways;
  float _bumpImpulse = 0;
};

}  // namespace

void SolveTyres(std::span<Tyre* const> tyres, float step) {
  std::vector<TyreRow> rows;
  rows.reserve(tyres.size());
  for (Tyre* tyre : tyres) rows.emplace_back(*tyre, step).Prepare();
  for (TyreRow& row : rows) row.Start();
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    for (TyreRow& row : rows) row.Iterate();
  }
  for (TyreRow& row : rows) row.Finish();
}

}  // namespace Velmora
