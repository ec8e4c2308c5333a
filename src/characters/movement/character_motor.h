#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class Animator;
class RigidBody;

// Walks, runs and jumps the local character.
//
// Its capsule ends above the knees and never touches the ground: a ray finds the ground, and the body is steered to
// its height. So kerbs, stairs and seams between meshes cannot catch the feet, and the character never creeps down a
// slope that it can stand on.
class CharacterMotor : public Component {
 public:
  // Metres: what is lower is stepped onto, what is higher is bumped into.
  static constexpr float kStepHeight = 0.38f;

  // Finds the body and the animator on its object. Harmless to repeat.
  void Init();

  float CarrySpeedMultiplier() const;
  void LockMovement() { lockMovement = true; }
  void UnlockMovement() { lockMovement = false; }
  // Takes effect as soon as the feet are on the ground, if that is within a moment.
  void Jump();

  // The speed asked for, as a multiple of the walking speed.
  float InputMagnitude() const;
  bool IsGrounded() const { return _isGrounded; }
  bool IsSliding() const;
  float GroundAngle() const { return Angle(_groundNormal, kUp); }
  // Metres below the feet; known up to a few metres.
  float GroundDistance() const { return _groundDistance; }

  Vec3 input;  // level, in scene space, at most 1 long
  bool isSprinting = false;
  bool IsCarrying = false;
  bool lockMovement = false;
  bool stopMove = false;  // the character is busy with an animation
  bool disableCheckGround = false;

  Ref<RigidBody> body;
  Ref<Animator> animator;

  Event<> OnLanded;

 private:
  void OnWake() override { Init(); }
  void OnEnable() override;
  void OnFixedStep() override;
  void OnFrame() override;

  void CheckGround(float verticalSpeed);
  Vec3 LevelVelocity(Vec3 velocity) const;
  float VerticalVelocity(Vec3 velocity);

  bool _isGrounded = true;
  Vec3 _groundNormal = kUp;
  float _groundDistance = 0;  // negative while the feet are sunk
  float _jumpWish = 0;        // seconds for which a jump stays wanted
  float _jumpChance = 0;      // seconds for which one stays possible
};

}  // namespace Velmora
