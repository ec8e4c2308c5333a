#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class BodyProxy;
class JointLink;
class PhysicsWorld;
class RigidBody;

// Pins the RigidBody of its object to another at one point, about which it may turn within limits. The two do not
// collide. It holds while both are simulated.
class BallJoint final : public Component {
 public:
  // Each anchor is in its own body's axes, unscaled. `limits` are the most degrees of pitch, yaw and roll, either
  // way from parallel; yaw must stay below 90.
  void Connect(RigidBody& other, Vec3 ownAnchor, Vec3 otherAnchor, Vec3 limits);
  void Disconnect();
  Ref<RigidBody> ConnectedBody() const { return _other; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // Makes the solver's constraint if it is missing and can be made.
  void Link(PhysicsWorld& world);
  void Unlink(const BodyProxy& leaving);

  Ref<RigidBody> _other;
  Vec3 _ownAnchor;
  Vec3 _otherAnchor;
  Vec3 _limits;
  Fresh<std::shared_ptr<JointLink>> _link;
};

}  // namespace Velmora
