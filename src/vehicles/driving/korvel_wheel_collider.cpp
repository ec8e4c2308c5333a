/*
 * Passes the controller's commands to the physics wheel, with traction control and anti-lock able
 * to cut them on the way. Each fixed step reads the ground first, because the ride height, the
 * grip and the traction limit all depend on it. Each frame then places the visible model at the
 * hub and smooths the slip that the gearbox and the skid effects use. The slips and ESP flags it
 * takes from the controller date from the step before.
 */
#include "vehicles/driving/korvel_wheel_collider.h"

#include "vehicles/cargo/transport_cargos.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "vehicles/driving/driving_rules.h"
#include "vehicles/driving/korvel_settings.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

// A tread this wide (m) has exactly the ground's grip.
constexpr float kPlainTreadWidth = 0.2f;
constexpr float kShakeSpeed = 45;  // km/h
constexpr float kSlipSmoothing = 5 * Time::kFixedStep;
constexpr float kWheelspinSlip = 0.3f;
// A spinning wheel's slip has no upper bound, and a huge one would linger long in the smoothed values.
constexpr float kLargestSlip = 2;

}  // namespace

void Korvel_WheelCollider::UpdateTiresWidth() {
  if (!carController) return;
  const Korvel_VehicleController& car = *carController;
  // A 0.3 m tread with both car factors at 1 gives 1.5. Frictions calls this every step, so a
  // change to any of the three takes effect by itself.
  markWidth_multiplier = car.markWidth / kPlainTreadWidth * car.markWidthTires * car.MarkWidthMultiplier;
}

void Korvel_WheelCollider::CreatePivot() {
  // A second call, or one without a model, changes nothing.
  if (Pivot || !wheelModel) return;
  Pivot = wheelModel->Parent()->CreateChild("Pivot");
  Pivot->SetLocalPose(wheelModel->LocalPosition(), wheelModel->LocalRotation());
  wheelModel->SetParent(Pivot.Get());
  // The pivot takes the steered pose; the model under it turns it back upright at the end of the frame.
  if (keepsUpright && !wheelModel->Get<BobcatWheel>()) wheelModel->Add<BobcatWheel>();
  // From here on AlignModel moves the pivot, and the real model follows as its child.
  wheelModel = Pivot;
}

void Korvel_WheelCollider::ApplyMotorTorque(float torque, float maxRPMwheel) {
  Korvel_VehicleController& car = *carController;
  if (car.TCS && torque != 0) {
    const float limit = Korvel_Settings::Instance().grounds[groundIndex].slip;
    const auto allowed = TractionControlled(torque, wheelRPM, forwardSlip, limit, car.TCSStrength);
    // An empty result cuts the drive to 0 and raises the car's flag; a torque that comes back is
    // used without raising it.
    car.TCSAct = car.TCSAct || !allowed;
    torque = allowed.value_or(0);
  }
  if (std::abs(wheelRPM) > maxRPMwheel || !car.engineRunning) torque = 0;
  // torqueLast keeps what the wheel really got after the cuts, so that SmoothSlip can tell
  // wheelspin from other slip.
  wheelCollider->motorTorque = torqueLast = torque;
}

void Korvel_WheelCollider::ApplyBrakeTorque(float torque) {
  Korvel_VehicleController& car = *carController;
  // Past a slight pull of the handbrake the anti-lock stands aside, so the lever can lock the
  // wheels. The torque already includes the ESP share, so a release drops that as well.
  if (car.ABS && car.handbrakeInput <= 0.1f && AntiLockReleases(torque, forwardSlip, car.ABSThreshold)) {
    car.ABSAct = true;
    torque = 0;
  }
  wheelCollider->brakeTorque = std::abs(torque) > 1 ? torque : 0;
}

void Korvel_WheelCollider::ApplySteering(float steerInput, float angle) {
  wheelCollider->steerAngle = WheelSteerAngle(steerInput, angle, isLeft);
}

float Korvel_WheelCollider::StabilityBrakeTorque() const {
  const Korvel_VehicleController& car = *carController;
  if (car.handbrakeInput >= 0.5f || !(isFront ? car.underSteering : car.overSteering)) return 0;
  // Braking one side turns the car: the inner front wheel into the bend, the outer rear one out of the slide.
  const float slipToThisSide = (isFront ? car.frontSlip : car.rearSlip) * (isLeft ? -1.0f : 1.0f);
  // With rearSlip at 0.5 the right rear wheel brakes at half of brakeTorque times ESPStrength,
  // while the left one gets -0.5, clamped to 0. The front is mirrored: frontSlip at 0.5 brakes the
  // left wheel.
  return car.brakeTorque * car.ESPStrength * Clamp01(isFront ? -slipToThisSide : slipToThisSide);
}

void Korvel_WheelCollider::OnEnable() {
  isGrounded = false;
  wheelRPM = forwardSlip = totalSlip = totalSlip2 = torqueLast = 0;
  // Commands left from before it was disabled would otherwise still act until the controller gives
  // new ones.
  wheelCollider->motorTorque = wheelCollider->steerAngle = wheelCollider->extraLoad = 0;
}

void Korvel_WheelCollider::OnFixedStep() {
  ReadGround();
  ShakeOnRoughGround();
  wheelRPM = wheelCollider->Rpm();
  // Circumference times turns per minute is metres per minute, and 60 / 1000 makes that km/h: a
  // 0.35 m radius at 500 rpm gives about 66.
  wheelRPM2Speed = std::max(0.0f, 2 * kPi * wheelCollider->radius * wheelRPM * 60 / 1000);
  forwardSlip = wheelCollider->Hit().forwardSlip;
  const WheelType drive = carController->wheelTypeChoise;
  // RWD excludes only the front wheels and FWD only the rear ones, so any other type drives them
  // all.
  canPower = drive != (isFront ? WheelType::RWD : WheelType::FWD);
  Frictions();
}

void Korvel_WheelCollider::OnFrame() {
  if (!carController->IsEnabled()) return;
  AlignModel();
  SmoothSlip();
}

void Korvel_WheelCollider::ReadGround() {
  const WheelHit& hit = wheelCollider->Hit();
  isGrounded = wheelCollider->IsGrounded() && hit.collider;
  // The fallback for a wheel in the air and for a material that matches no entry.
  rawGroundIndex = kRoadGround;
  for (int index = 0; isGrounded && index < kGroundCount; ++index) {
    if (hit.material->name == Korvel_Settings::Instance().grounds[index].name) rawGroundIndex = index;
  }
  // At full off-road power every ground counts as road for grip, shaking and slip limits, while
  // rawGroundIndex still tells what is really there.
  groundIndex = carController->offroadPower >= 100 ? kRoadGround : rawGroundIndex;
}

void Korvel_WheelCollider::ShakeOnRoughGround() {
  const float roughness = groundIndex == kRoadGround ? 0 : groundIndex == kLooseGround ? 0.5f : 1;
  const Vec3 place = GetObject().Position();
  // The noise depends on the place, not on time, and is scaled by speed, so a parked car keeps
  // still. At 45 km/h on the roughest ground, noise of 1 with an amplitude of 0.3 lowers the wheel
  // by 0.15 m; loose ground halves that.
  offRoadSdvig =
      roughness * (PerlinNoise(place.x, place.z) - 0.5f) * offRoadSdvigAmplitude2 * carController->speed / kShakeSpeed;
  // Measured from the fixed start position, so the offsets do not add up from step to step.
  GetObject().SetLocalPosition(offRoadStartPos + kDown * offRoadSdvig);
}

void Korvel_WheelCollider::Frictions() {
  const GroundMaterial& ground = Korvel_Settings::Instance().grounds[groundIndex];
  UpdateTiresWidth();
  material_multiplier = GroundGrip(groundIndex, carController->isOffRoadCar);
  const float grip = markWidth_multiplier * mark_multiplier * material_multiplier;
  // A hard pull on the handbrake takes a quarter of the rear wheels' sideways grip, which lets the
  // tail slide.
  const float handbrake = !isFront && carController->handbrakeInput > 0.75f ? 0.75f : 1;
  wheelCollider->forwardFriction.stiffness = ground.forwardStiffness * grip;
  wheelCollider->sidewaysFriction.stiffness =
      handbrake * ground.sidewaysStiffness * tractionHelpedSidewaysStiffness * grip;
  wheelCollider->spinDamping = ground.damping;
}

void Korvel_WheelCollider::AlignModel() {
  if (!wheelModel) return;
  const Quat lean = AngleAxis(isLeft ? -camber : camber, GetObject().Forward());
  wheelModel->SetPose(wheelCollider->HubPosition() + GetObject().Up() * offRoadSdvig,
                      lean * wheelCollider->HubRotation());
}

void Korvel_WheelCollider::SmoothSlip() {
  const float forward = std::min(std::abs(wheelCollider->Hit().forwardSlip), kLargestSlip);
  const float sideways = std::min(std::abs(wheelCollider->Hit().sidewaysSlip), kLargestSlip);
  totalSlip = Lerp(totalSlip, (forward + sideways) / 2, kSlipSmoothing);
  totalSlip2 = Lerp(totalSlip2, forward, kSlipSmoothing);
  // Counts up while the wheel is not spinning under power. Smoothed forward slip above 0.3 resets
  // it only with positive torque, so a slide under braking or in reverse drive does not.
  totalSlipNO = totalSlip2 <= kWheelspinSlip || torqueLast <= 0 ? totalSlipNO + 1 : 0;
}

}  // namespace Velmora
