/*
 * Lets a four-wheeled body stand, brake, pull and turn on one flat sheet and compares the outcome
 * with textbook formulas. The fixture builds ground, car and wheels; each test sets wheel inputs,
 * runs simulated time and then reads the body's motion or a wheel's Hit.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/physics_test.h"

namespace Velmora {
namespace {

// A 1200 kg box on four wheels with a 2.6 m wheelbase, standing on a plain.
class Wheels : public PhysicsTest {
 protected:
  Wheels() {
    AddSheet(ground, 4000, 50);
    car.Add<BoxCollider>(Vec3(1.8f, 1, 4.2f), Vec3(0, 0.8f, 0));
    body.SetCenterOfMass({0, 0.4f, 0});
    // The front pair comes first, so indices 0 and 1 are the wheels that the steering test turns.
    for (const Vec3& hub :
         {Vec3(-0.8f, 0.33f, 1.3f), {0.8f, 0.33f, 1.3f}, {-0.8f, 0.33f, -1.3f}, {0.8f, 0.33f, -1.3f}}) {
      wheels.push_back(&car.CreateChild("Wheel", hub).Add<WheelCollider>());
    }
  }

  void SetAll(float WheelCollider::*field, float value) {
    for (WheelCollider* wheel : wheels) wheel->*field = value;
  }
  // Rewriting the velocity before each of the 100 frames gives back whatever the tyres took from
  // it. The car covers ground meanwhile, so distances must be measured from where it is
  // afterwards.
  void Roll(float speed) {
    for (int i = 0; i < 100; ++i) {
      body.SetVelocity({0, 0, speed});
      RunFrames();
    }
  }

  Object& ground = At({});
  Object& car = At({});
  RigidBody& body = car.Add<RigidBody>(1200.0f);
  std::vector<WheelCollider*> wheels;
};

TEST_F(Wheels, ADroppedCarSettlesAtItsRideHeight) {
  car.SetPosition({0, 1.5f, 0});
  RunFor(3);
  EXPECT_NEAR(car.Position().y, 0, 0.005);
  EXPECT_LT(std::abs(body.Velocity().y), 1e-3);
  EXPECT_NEAR(wheels[0]->Hit().load, 300 * Physics::kGravity, 30);
  EXPECT_NEAR(wheels[0]->HubPosition().y, 0.33f, 0.005);
}

TEST_F(Wheels, BrakesHoldOnASlopeWithoutCreep) {
  ground.SetEuler({-15, 0, 12});
  car.SetRotation(ground.Rotation());
  SetAll(&WheelCollider::brakeTorque, 1500);
  RunFor(3);
  const Vec3 parked = car.Position();
  // 2 mm in 20 s allows a creep of 0.1 mm/s at most.
  RunFor(20);
  EXPECT_LT(Distance(car.Position(), parked), 0.002);

  SetAll(&WheelCollider::brakeTorque, 0);
  RunFor(2);
  // The nose points uphill, hence the minus: 9.8 * sin 15° * 2 s is about 5.1 m/s.
  EXPECT_NEAR(glm::dot(body.Velocity(), car.Forward()), -4.8f, 0.4);
}

TEST_F(Wheels, TorqueAcceleratesUntilTheTyresSpin) {
  SetAll(&WheelCollider::motorTorque, 300);
  RunFor(3);
  // With the hub height as radius, 4 * 300 / 0.33 = 3636 N push 1200 kg at 3 m/s², about 9 m/s in
  // 3 s before losses.
  EXPECT_NEAR(body.Velocity().z, 8.6f, 0.3);
  EXPECT_LT(wheels[0]->Hit().forwardSlip, 0.1);

  SetAll(&WheelCollider::motorTorque, 3000);
  RunFor(1);
  EXPECT_GT(wheels[0]->Hit().forwardSlip, 1);
  // Ten times the torque would ask for 30 m/s², but grip keeps the gain of this one second below 1
  // g.
  EXPECT_LT(body.Velocity().z, 8.6f + Physics::kGravity);
}

TEST_F(Wheels, LockedWheelsStopAtTheSlidingGrip) {
  Roll(28);
  const float start = car.Position().z;
  SetAll(&WheelCollider::brakeTorque, 5000);
  RunFor(1);
  EXPECT_NEAR(wheels[0]->Hit().forwardSlip, -1, 0.01);
  RunFor(5);
  // Braking distance v² / 2a with a sliding friction of 0.8, about 50 m. The stop takes some 3.6
  // s, so the 6 s run covers it.
  EXPECT_NEAR(car.Position().z - start, 28 * 28 / (2 * 0.8f * Physics::kGravity), 2);
  EXPECT_LT(Length(body.Velocity()), 0.01);
}

TEST_F(Wheels, SteeringTurnsAtTheGeometricRate) {
  Roll(8);
  wheels[0]->steerAngle = wheels[1]->steerAngle = 8;
  RunFor(2);
  // Yaw rate is v * tan(angle) / wheelbase, at 8 m/s about 0.43 rad/s. The speed is read afresh
  // because nothing holds it after Roll.
  EXPECT_NEAR(body.AngularVelocity().y, Length(body.Velocity()) * std::tan(8 * kDegToRad) / 2.6f, 0.03);
}

TEST_F(Wheels, RunStraightAndCalmAt300KmH) {
  Roll(84);
  for (int i = 0; i < 400; ++i) {
    RunFrames();
    ASSERT_LT(std::abs(body.Velocity().y), 0.05);
  }
  EXPECT_LT(std::abs(car.Position().x), 0.5);
}

}  // namespace
}  // namespace Velmora
