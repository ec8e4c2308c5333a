#include "characters/movement/character_animation.h"

#include "characters/character_animation_parameters.h"
#include "characters/movement/character_motor.h"
#include "characters/movement/footsteps.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace Velmora {
namespace {

namespace Parameters = CharacterAnimationParameters;

constexpr float kEaseSeconds = 0.2f;
// A gesture first brings the character to a halt; after this long, walking off ends it.
constexpr float kGestureHaltSeconds = 0.8f;
// A gait cycle begins in the middle of a step, this share of a step after the foot came down.
constexpr float kFootfallLead = 0.42f;
constexpr float kWalkVolume = 0.45f, kRunVolume = 0.75f;

}  // namespace

void CharacterAnimation::OnWake() {
  _motor = GetObject().Require<CharacterMotor>();
  _motor->OnLanded.Subscribe(this, [this] { PlayFootstep(1); });
}

void CharacterAnimation::OnFrame() {
  CharacterMotor& motor = *_motor;
  Animator& animator = *motor.animator;
  motor.stopMove = animator.IsInState(CharacterStates::kGestures) && animator.SecondsInState() < kGestureHaltSeconds;

  const Vec3 ownInput = GetObject().DirectionToLocal(motor.input);
  animator.EaseFloat(Parameters::InputHorizontal, ownInput.x, kEaseSeconds);
  animator.EaseFloat(Parameters::InputVertical, ownInput.z, kEaseSeconds);
  animator.EaseFloat(Parameters::InputMagnitude, motor.InputMagnitude() * motor.CarrySpeedMultiplier(), kEaseSeconds);
  animator.SetBool(Parameters::IsGrounded, motor.IsGrounded());
  animator.SetBool(Parameters::IsSprinting, motor.isSprinting);
  animator.SetBool(Parameters::IsSliding, motor.IsSliding());
  animator.SetBool(Parameters::IsCarrying, motor.IsCarrying);
  animator.SetFloat(Parameters::GroundDistance, motor.GroundDistance());
  animator.SetFloat(Parameters::GroundAngle, motor.GroundAngle());
  animator.SetFloat(Parameters::VerticalVelocity, motor.body->Velocity().y);

  // A trigger lasts one advance, and the fall takes none, so a gesture waits out the jump here.
  if (_gesture && !animator.IsInState(CharacterStates::kAirborne)) {
    animator.SetFloat(Parameters::GestureType, static_cast<float>(_gesture->first));
    animator.SetFloat(Parameters::GestureIndex, static_cast<float>(_gesture->second));
    animator.SetTrigger(Parameters::OnGesture);
    _gesture.reset();
  }
}

void CharacterAnimation::OnAfterFrame() {
  const Animator& animator = *_motor->animator;
  const int steps =
      animator.IsInState(CharacterStates::kMoving) ? FloorToInt(2 * animator.NormalizedTime() + kFootfallLead) : 0;
  if (steps > _steps) PlayFootstep(_motor->isSprinting ? kRunVolume : kWalkVolume);
  _steps = steps;
}

void CharacterAnimation::PlayFootstep(float volume) const {
  if (const Ref<Footsteps> footsteps = Footsteps::Instance()) {
    footsteps->defaultSurface.PlayRandomClip(GetObject().Position(), volume);
  }
}

}  // namespace Velmora
