/*
 * Turns a model's measurements and a set of handling numbers into a working vehicle. RigVehicle
 * first creates the rigid body, the controller and the centre-of-mass object, since the helpers
 * write into them. A boat then goes to RigBoat, while anything else gets its wheels, steering
 * curve and gears, and a trailer if the parts include one. Truck and trailer wheels share
 * AddPhysicsWheel, so both take their mass and springs from the truck's handling. Camera, lamps
 * and crash effects come last, for boats too.
 */
#include "vehicles/driving/vehicle_rig.h"

#include "engine/physics/ball_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/light.h"
#include "player/layers.h"
#include "vehicles/boats/boat_rig.h"
#include "vehicles/cameras/korvel_hood_camera.h"
#include "vehicles/driving/crash_effects.h"
#include "vehicles/driving/driving_rules.h"
#include "vehicles/driving/korvel_truck_trailer.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/korvel_wheel_collider.h"
#include "vehicles/driving/skid_effects.h"
#include "vehicles/driving/vehicle_fittings.h"

namespace Velmora {
namespace {

// The rear tyres bite sooner and harder than the front ones, so a car at its limit runs wide instead of spinning.
constexpr FrictionCurve kRollingGrip{.peakSlip = 0.2f, .peakGrip = 1, .slideSlip = 1, .slideGrip = 0.78f};
constexpr FrictionCurve kFrontGrip{.peakSlip = 0.13f, .peakGrip = 1, .slideSlip = 0.9f, .slideGrip = 0.88f};
constexpr FrictionCurve kRearGrip{.peakSlip = 0.1f, .peakGrip = 1.12f, .slideSlip = 0.9f, .slideGrip = 0.98f};

// Of the whole vehicle's mass, for each wheel: a mass of 1500 gives wheels of 45.
constexpr float kWheelShareOfMass = 0.03f;
constexpr float kRearBrakeShare = 0.45f;
constexpr float kHandbrakeShare = 1.5f;
constexpr float kRoughGroundAmplitude = 0.06f;
constexpr float kAngularDrag = 0.3f;
constexpr float kTrailerShareOfMass = 0.45f;

// Full lock at any speed asks for just what the tyres can give, so a key held down corners hard without ploughing.
Curve SteerCurve(float lock, float wheelbase) {
  constexpr float kCornering = 1.1f * Physics::kGravity;
  constexpr float kTyreSlipAngle = 2.5f;
  // Zero speed gets its own point with the full lock, because the formula below divides by speed.
  std::vector<Vec2> points = {{0, lock}};
  for (const float kmh : {12.f, 20.f, 30.f, 40.f, 55.f, 70.f, 100.f, 150.f, 250.f}) {
    // The wheel angle for a turn at that sideways acceleration. With gravity at 9.81 and a 2.7 m
    // wheelbase, 100 km/h is 27.8 m/s, so atan(29.1 / 772) is 2.2 degrees, and the slip angle
    // makes it 4.7.
    const float geometric = std::atan(wheelbase * kCornering / Square(kmh / kMetresPerSecondToKmh)) * kRadToDeg;
    // At low speed the sum passes what the wheels can turn, over 70 degrees at 12 km/h for that
    // car, so the lock caps it.
    points.emplace_back(kmh, std::min(lock, geometric + kTyreSlipAngle));
  }
  return Curve::Linear(points);
}

WheelCollider& AddPhysicsWheel(Object& holder, Vec3 hub, float radius, float loadShare, const Handling& handling) {
  Object& object = holder.CreateChild("WheelCollider", hub);
  object.SetLayer(Layers::kCarCollision);
  auto& wheel = object.Add<WheelCollider>();
  wheel.radius = radius;
  wheel.mass = handling.massCarStart * kWheelShareOfMass;
  wheel.loadShare = loadShare;
  wheel.springFrequency = handling.springFrequency;
  wheel.forwardFriction = kRollingGrip;
  wheel.sidewaysFriction = kRearGrip;
  return wheel;
}

void AddWheel(Korvel_VehicleController& car, const VehicleParts& parts, const WheelPart& part, bool isFront) {
  // Each end carries half the load. A front wheel takes 0.5 / 2 = 0.25, and with two extra rear
  // wheels each of the four behind takes 0.5 / 4 = 0.125, so the shares still add up to 1.
  const float wheelsOnAxles = isFront ? 2 : 2 + static_cast<float>(parts.extraRearWheels.size());
  WheelCollider& physics = AddPhysicsWheel(car.GetObject(), part.hub, parts.wheelRadius, 0.5f / wheelsOnAxles, car);
  if (isFront) physics.sidewaysFriction = kFrontGrip;

  auto& wheel = physics.GetObject().Add<Korvel_WheelCollider>();
  wheel.wheelCollider = physics;
  wheel.carController = car;
  wheel.wheelModel = part.model;
  wheel.isLeft = part.hub.x < 0;
  wheel.isFront = wheel.canSteer = isFront;
  wheel.canHandbrake = !isFront;
  wheel.brakingMultiplier = isFront ? 1 : kRearBrakeShare;
  wheel.handbrakeMultiplier = kHandbrakeShare;
  wheel.offRoadStartPos = part.hub;
  wheel.offRoadSdvigAmplitude2 = kRoughGroundAmplitude;
  physics.GetObject().Add<SkidEffects>(wheel).DisableSkidmarks = !parts.leavesSkidMarks;
  car.allWheelColliders.push_back(wheel);
}

void RigWheels(Korvel_VehicleController& car, const VehicleParts& parts) {
  const auto& [frontLeft, frontRight, rearLeft, rearRight] = parts.wheels;
  for (const WheelPart& part : {frontLeft, frontRight}) AddWheel(car, parts, part, true);
  for (const WheelPart& part : {rearLeft, rearRight}) AddWheel(car, parts, part, false);
  for (const WheelPart& part : parts.extraRearWheels) AddWheel(car, parts, part, false);
  // These indexes rely on the order of the loops above: front pair, rear pair, then the extras.
  car.FrontLeftWheelCollider = car.allWheelColliders[0];
  car.FrontRightWheelCollider = car.allWheelColliders[1];
  car.RearLeftWheelCollider = car.allWheelColliders[2];
  car.RearRightWheelCollider = car.allWheelColliders[3];
  car.FrontLeftWheelTransform = frontLeft.model;
  car.FrontRightWheelTransform = frontRight.model;
  car.RearLeftWheelTransform = rearLeft.model;
  car.RearRightWheelTransform = rearRight.model;

  // Halfway between the front axle and the first rear one, so hubs at 1.4 and -1.3 put it at 0.05.
  // Extra rear wheels do not shift it.
  car.COM->SetLocalPosition({0, car.centerOfMassHeight, (frontLeft.hub.z + rearLeft.hub.z) / 2});
  // A curve that is already filled in wins; only an empty one is worked out from the lock and the
  // wheelbase.
  if (car.trackCurveSteer.Keys().empty()) {
    car.trackCurveSteer = SteerCurve(car.steerAngle, frontLeft.hub.z - rearLeft.hub.z);
  }
  InitGears(car, parts.wheelRadius);
}

void RigTrailer(Korvel_VehicleController& truck, const TrailerParts& parts, float wheelRadius) {
  // Its weight lies this much of the way from its axles to the coupling.
  constexpr float kShareOnCoupling = 0.15f;
  Object& root = *parts.root;
  auto& trailer = root.Add<Korvel_TruckTrailer>();
  trailer.carController = truck;
  trailer.legs = parts.legs;
  trailer.saddle = parts.hitch;
  // The coupling is one point seen from both sides, so the hitch goes through world space into the
  // trailer's. This needs the trailer to stand in its coupled place already.
  trailer.kingpin = root.PointToLocal(truck.GetObject().PointToWorld(parts.hitch));
  trailer.joint = root.Add<BallJoint>();
  trailer.rigid = root.Add<RigidBody>(truck.massCarStart * kTrailerShareOfMass);
  trailer.rigid->interpolate = true;
  trailer.rigid->drag = truck.drag;
  trailer.rigid->angularDrag = kAngularDrag;

  const auto count = static_cast<float>(parts.wheels.size());
  float axles = 0;
  for (Object* model : parts.wheels) {
    const Vec3 hub = root.PointToLocal(model->Position());
    axles += hub.z / count;
    // The wheels split the 85% that the coupling does not bear, so four of them take 0.2125 each.
    WheelCollider& wheel = AddPhysicsWheel(root, hub, wheelRadius, (1 - kShareOnCoupling) / count, truck);
    wheel.forwardFriction.stiffness = wheel.sidewaysFriction.stiffness = 1.2f;
    trailer.trailerWheels.push_back({wheel, model});
  }
  // With axles averaging -3 and the kingpin at 5, the weight lies at -3 + 0.15 * 8 = -1.8, which
  // matches the load shares given to the wheels.
  trailer.rigid->SetCenterOfMass({0, truck.centerOfMassHeight, Lerp(axles, trailer.kingpin.z, kShareOnCoupling)});
}

Light& AddHeadlight(Object& root, const Bounds& hull) {
  Object& object = root.CreateChild("Headlight", {0, 1, hull.max.z});
  object.SetLocalEuler({7, 0, 0});
  auto& light = object.Add<Light>(Light::Kind::Spot);
  light.color = Color::Hex(0xFFF1D6);
  light.intensity = 2;
  light.range = 55;
  light.spotAngle = 70;
  light.nightOnly = true;
  light.SetEnabled(false);
  return light;
}

}  // namespace

Korvel_VehicleController& RigVehicle(Object& root, const Handling& handling, const VehicleParts& parts) {
  auto& body = root.Add<RigidBody>(handling.massCarStart);
  body.interpolate = true;
  body.drag = handling.drag;
  body.angularDrag = kAngularDrag;

  auto& car = root.Add<Korvel_VehicleController>(handling);
  car.rigid = body;
  car.COM = root.CreateChild("COM", kUp * handling.centerOfMassHeight);
  if (handling.isBoat) {
    RigBoat(car, parts);
  } else {
    RigWheels(car, parts);
    if (parts.trailer) RigTrailer(car, *parts.trailer, parts.wheelRadius);
  }
  root.CreateChild("Hood Camera", parts.driversEye).Add<Korvel_HoodCamera>();
  root.Add<VehicleFittings>(car, AddHeadlight(root, parts.hull));
  root.Add<CrashEffects>(car);
  return car;
}

}  // namespace Velmora
