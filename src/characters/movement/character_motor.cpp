#include "characters/movement/character_motor.h"

#include "characters/catalogue/character_assets.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "player/layers.h"

namespace Velmora {
namespace {

// m/s: those at which the feet of the two gaits do not slide.
constexpr float kWalkSpeed = CharacterAssets::kWalk.speed;
constexpr float kRunSpeed = CharacterAssets::kRun.speed;
constexpr float kCarrySpeedMultiplier = 0.75f;

// m/s².
constexpr float kAcceleration = 24;
constexpr float kAirAcceleration = 7;
constexpr float kGravity = 17;  // well above the real one, which makes a jump feel weightless

constexpr float kJumpSpeed = 5.7f;  // m/s: about 0.9 m high
constexpr float kFastestFall = 50;  // m/s
constexpr float kSlideSpeed = 3;    // m/s
constexpr float kSteepest = 50;     // degrees of slope that can be stood on
// Seconds by which a jump may be pressed too early, before landing, or too late, past an edge.
constexpr float kJumpTolerance = 0.14f;

// Per second: how quickly the body closes on the ground's height, and its heading on the way that it goes.
constexpr float kStepRate = 20;
constexpr float kTurnRate = 14;

constexpr float kProbeHeight = 0.9f, kProbeDepth = 3;  // metres above and below the feet
constexpr float kFootRadius = 0.12f;

}  // namespace

void CharacterMotor::Init() {
  body = GetObject().Require<RigidBody>();
  animator = GetObject().Require<Animator>();
}

void CharacterMotor::OnEnable() {
  input = {};
  _isGrounded = true;
  _jumpWish = 0;
}

float CharacterMotor::CarrySpeedMultiplier() const { return IsCarrying ? kCarrySpeedMultiplier : 1; }

float CharacterMotor::InputMagnitude() const {
  return lockMovement || stopMove ? 0 : Length(input) * (isSprinting ? kRunSpeed / kWalkSpeed : 1);
}

bool CharacterMotor::IsSliding() const { return _isGrounded && GroundAngle() > kSteepest; }

void CharacterMotor::Jump() {
  if (!lockMovement) _jumpWish = kJumpTolerance;
}

void CharacterMotor::OnFixedStep() {
  Vec3 velocity = body->Velocity();
  if (disableCheckGround || body->IsKinematic()) {
    _isGrounded = true;
    _groundNormal = kUp;
    _groundDistance = 0;
  } else {
    CheckGround(velocity.y);
  }
  velocity = LevelVelocity(velocity) + kUp * velocity.y;
  velocity.y = VerticalVelocity(velocity);
  body->SetVelocity(velocity);
}

// Turning is done every frame, as it needs no physics and is smoother so.
void CharacterMotor::OnFrame() {
  if (InputMagnitude() == 0) return;
  Object& object = GetObject();
  object.SetRotation(Slerp(object.Rotation(), LookRotation(input), 1 - std::exp(-kTurnRate * Time::Delta())));
}

void CharacterMotor::CheckGround(float verticalSpeed) {
  const Vec3 probe = GetObject().Position() + kUp * kProbeHeight;
  const auto hit = Physics::Raycast(probe, kDown, kProbeHeight + kProbeDepth, Layers::kWalkableMask);
  _groundDistance = hit ? hit->distance - kProbeHeight : kProbeDepth;
  _groundNormal = hit ? hit->normal : kUp;

  // A ray slips through cracks and past edges that would still hold a foot. One that meets the face of a step, such
  // as a kerb, would take it for a slope too steep to stand on, and slide the character back down: a foot stands on
  // the top of a step no higher than kStepHeight.
  const bool isEdge = _groundDistance > kStepHeight;
  const bool isStepFace = !isEdge && GroundAngle() > kSteepest;
  if (_isGrounded && (isEdge || isStepFace)) {
    const Vec3 shin = GetObject().Position() + kUp * kStepHeight;
    const auto edge = Physics::SphereCast(shin, kFootRadius, kDown, kStepHeight, Layers::kWalkableMask);
    // On a slope the foot meets the slope again, as steep as before.
    if (edge && (isEdge || Angle(edge->normal, kUp) <= kSteepest)) {
      _groundDistance = GetObject().Position().y - edge->point.y;
      _groundNormal = kUp;
    }
  }

  if (_isGrounded) {
    _isGrounded = _groundDistance <= kStepHeight;
  } else if (_groundDistance <= 0 && verticalSpeed < kJumpSpeed / 2) {
    _isGrounded = true;
    OnLanded();
  }
}

Vec3 CharacterMotor::LevelVelocity(Vec3 velocity) const {
  Vec3 wanted = Normalized(input) * (InputMagnitude() * kWalkSpeed * CarrySpeedMultiplier());
  velocity = Horizontal(velocity);
  if (IsSliding()) {
    const Vec3 downhill = Normalized(Horizontal(_groundNormal));
    wanted = ProjectOnPlane(wanted, downhill) + downhill * kSlideSpeed;
    velocity -= downhill * std::min(0.0f, glm::dot(velocity, downhill));
  } else if (_isGrounded) {
    // The pace is kept along the slope, not over the map.
    wanted *= Length(Horizontal(Normalized(wanted - kUp * (glm::dot(wanted, _groundNormal) / _groundNormal.y))));
  }
  return MoveTowards(velocity, wanted, (_isGrounded ? kAcceleration : kAirAcceleration) * Time::Delta());
}

float CharacterMotor::VerticalVelocity(Vec3 velocity) {
  const float step = Time::Delta();
  _jumpChance = _isGrounded && !IsSliding() ? kJumpTolerance : _jumpChance - step;
  const bool jumps = _jumpWish > 0 && _jumpChance > 0;
  _jumpWish -= step;
  if (jumps) {
    _jumpWish = _jumpChance = 0;
    _isGrounded = false;
    return kJumpSpeed;
  }

  if (_isGrounded) {
    constexpr float kLeastUp = 0.2f;  // keeps a wall from being taken for a slope of endless steepness
    const float alongSlope = -glm::dot(Horizontal(velocity), _groundNormal) / std::max(_groundNormal.y, kLeastUp);
    return alongSlope - _groundDistance * kStepRate;
  }
  // A fall ends just inside the ground, however fast it is.
  constexpr float kSink = 0.005f;
  const float falling = std::min(velocity.y, kJumpSpeed) - kGravity * step;
  return std::max({falling, -kFastestFall, std::min(0.0f, -(_groundDistance + kSink) / step)});
}

}  // namespace Velmora
