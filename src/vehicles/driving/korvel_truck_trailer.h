#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class BallJoint;
class Korvel_VehicleController;
class RigidBody;
class WheelCollider;

// A trailer: a body of its own on unpowered wheels, which brakes with the truck that it is coupled to.
class Korvel_TruckTrailer : public Component {
 public:
  struct TrailerWheel {
    Ref<WheelCollider> collider;
    Ref<Object> model;
  };

  Ref<Korvel_VehicleController> carController;  // the truck that it comes with, or was last coupled to
  Ref<RigidBody> rigid;
  Ref<BallJoint> joint;
  Ref<Object> legs;  // shown while it stands alone
  std::vector<TrailerWheel> trailerWheels;
  Vec3 kingpin;                       // the coupling, in its own space
  Vec3 saddle;                        // the same in the truck's
  Vec3 jointRestrictions{20, 80, 4};  // degrees of pitch, yaw and roll
  bool attached = false;

  // Does nothing within a second of the last coupling or uncoupling.
  void AttachTrailer(Korvel_VehicleController& truck);
  void DetachTrailer();

  void OnEnable() override;
  void OnFixedStep() override;
  void OnFrame() override;

 private:
  void SetAttached(bool state);

  double _nextAttachTime = 0;
};

}  // namespace Velmora
