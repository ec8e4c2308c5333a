#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class Korvel_VehicleController;
class WheelCollider;

// One wheel of a driven car: it passes the controller's commands to the physics wheel through the assists, sets the
// grip for the ground it stands on, and places the wheel that is seen.
class Korvel_WheelCollider : public Component {
 public:
  // The controller works from this step's contacts.
  static constexpr CallOrder kOrder = CallOrder::Early;

  Ref<WheelCollider> wheelCollider;
  Ref<Korvel_VehicleController> carController;
  Ref<Object> wheelModel;
  Ref<Object> Pivot;
  bool isLeft = false;
  bool isFront = false;
  bool keepsUpright = false;  // a loader's: its model shows no steering (BobcatWheel)

  bool canPower = false;
  bool canSteer = false;
  bool canBrake = true;
  bool canHandbrake = false;
  float powerMultiplier = 1;
  float steeringMultiplier = 1;
  float brakingMultiplier = 1;
  float handbrakeMultiplier = 1;
  float camber = 0;  // degrees that its top leans inward

  bool isGrounded = false;
  int rawGroundIndex = 0;  // what it stands on
  int groundIndex = 0;     // what that counts as
  float wheelRPM = 0;
  float wheelRPM2Speed = 0;  // km/h at the tread; 0 backwards
  float forwardSlip = 0;
  float totalSlip = 0;   // smoothed size of the slip, both ways
  float totalSlip2 = 0;  // the same, forward only
  int totalSlipNO = 0;   // frames since it last spun under power
  float torqueLast = 0;

  // Factors of the grip.
  float markWidth_multiplier = 1;
  float mark_multiplier = 1;
  float material_multiplier = 1;
  float tractionHelpedSidewaysStiffness = 1;
  float minSidewaysStiffness = 0.75f;
  float maxSidewaysStiffness = 1;

  Vec3 offRoadStartPos;                 // its local position on smooth ground
  float offRoadSdvig = 0;               // m that rough ground has pushed it down
  float offRoadSdvigAmplitude2 = 0.3f;  // m from crest to trough at 45 km/h

  void UpdateTiresWidth();
  // Puts a pivot between the wheel model and its parent, to be moved in its place.
  void CreatePivot();
  void ApplyMotorTorque(float torque, float maxRPMwheel);
  void ApplyBrakeTorque(float torque);
  void ApplySteering(float steerInput, float angle);
  // What ESP adds to this wheel's brake, in N m.
  float StabilityBrakeTorque() const;

  void OnEnable() override;
  void OnFixedStep() override;
  void OnFrame() override;

 private:
  void ReadGround();
  void ShakeOnRoughGround();
  void Frictions();
  void AlignModel();
  void SmoothSlip();
};

}  // namespace Velmora
