/*
 * Puts each wheeled vehicle through the same manoeuvres and compares it with its own figures or
 * with limits shared by all. Several tests measure through RunUntil with a condition that returns
 * false every time: it is called once a frame, keeps the worst value seen, and lets the run last
 * to its limit.
 */
#include "vehicles/proving_ground.h"

namespace Velmora {
namespace {

constexpr int kSaloon = 1;
constexpr int kSupercars[] = {7, 8};

// Every wheeled vehicle of the catalogue.
class EveryCar : public ProvingGround, public testing::WithParamInterface<int> {
 protected:
  void ReachSpeed(float kmh) {
    Hold({Key::W});
    // A run that times out returns at least the limit, so a result below 60 means that the speed
    // was reached.
    ASSERT_LT(RunUntil([&] { return car->speed >= kmh; }, 60), 60);
  }
  // Degrees between where it points and where it goes.
  float SlipAngle() const { return Angle(car->GetObject().Forward(), car->rigid->Velocity()); }
  float Lean() const { return Angle(car->GetObject().Up(), kUp); }
};
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryCar, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 30, 55, 56, 99),
                         testing::PrintToStringParamName());

TEST_P(EveryCar, DoesWhatItsFiguresSay) {
  Drive(GetParam());
  Hold({Key::W});
  const double sprint = RunUntil([&] { return car->speed >= 100; }, 60);

  Hold({Key::S});
  // Position adds the moved origin back in, so a shift during braking does not spoil the distance.
  // The run ends at 1 km/h, not 0, since the held key would go on to drive the car backwards.
  const Vec3 start = Position();
  const double stop = RunUntil([&] { return car->speed < 1; }, 10);
  const float stoppingDistance = Distance(Position(), start);

  Hold({Key::W});
  float worstClimb = 0;
  RunUntil(
      [&] {
        if (car->speed > 0.9f * car->info_speedMax) worstClimb = std::max(worstClimb, car->rigid->Velocity().y);
        return false;
      },
      120);

  EXPECT_NEAR(sprint, car->info_speed_0_to_100, 0.1 * sprint);
  EXPECT_NEAR(stop, car->info_stopTime, 0.1 * stop);
  EXPECT_NEAR(car->speed, car->info_speedMax, 0.1 * car->speed);
  EXPECT_LT(std::abs(Position().x), 0.002f * Position().z) << "it runs straight";
  EXPECT_LT(worstClimb, 0.1f) << "no seam or origin shift jolts it";
  if (GetParam() == kSaloon) {
    EXPECT_NEAR(sprint, 11, 2);
    EXPECT_NEAR(stoppingDistance, 42.5, 7.5);
  }
  if (std::ranges::count(kSupercars, GetParam())) {
    EXPECT_LT(sprint, 5);
  }
}

TEST_P(EveryCar, NeitherSpinsNorRollsAtFullLock) {
  Drive(GetParam());
  ReachSpeed(100);
  float worstSlip = 0;
  float worstLean = 0;
  const auto watch = [&] {
    // At a crawl the direction of travel means little, so slip counts only above 40 km/h.
    if (car->speed > 40) worstSlip = std::max(worstSlip, SlipAngle());
    worstLean = std::max(worstLean, Lean());
    return false;
  };
  Hold({Key::W, Key::D});
  RunUntil(watch, 3);
  // Sideways acceleration is yaw rate times speed in m/s: 0.3 rad/s at 90 km/h is 0.3 * 25 = 7.5
  // m/s², about 0.76 g.
  const float cornering = car->rigid->AngularVelocity().y * car->speed / 3.6f / Physics::kGravity;
  for (const Key side : {Key::A, Key::D, Key::A}) {
    Hold({side});
    RunUntil(watch, 1);
  }
  Hold({Key::S, Key::D});
  RunUntil(watch, 1.5);

  EXPECT_GT(cornering, 0.6f) << "in g";
  EXPECT_LT(worstSlip, 25);
  EXPECT_LT(worstLean, 9);
}

TEST_P(EveryCar, SlidesOnTheHandbrakeAndRecovers) {
  Drive(GetParam());
  ReachSpeed(60);
  Hold({Key::D, Key::Space});
  float slide = 0;
  const auto watch = [&] {
    if (car->speed > 10) slide = std::max(slide, SlipAngle());
    return false;
  };
  RunUntil(watch, 0.8);
  Hold({Key::W});
  RunUntil(watch, 3);
  EXPECT_GT(slide, 12);
  EXPECT_LT(SlipAngle(), 5);
}

TEST_P(EveryCar, StopsAtAThinWallAtTopSpeed) {
  Drive(GetParam());
  Object& wall = Object::Create("Wall");
  wall.SetPosition({0, 0, 40});
  wall.Add<BoxCollider>(Vec3(200, 40, 0.1f));
  // Every body gets the speed, or a part left at rest would hold the car back. At 180 km/h, which
  // is 50 m/s, a car crosses the wall's 0.1 m in 2 ms.
  for (RigidBody* body : car->GetObject().GetAllInChildren<RigidBody>()) {
    body->SetVelocity(kForward * (car->info_speedMax / 3.6f));
  }
  RunFor(4);
  EXPECT_LT(Position().z, 40);
  EXPECT_GT(Position().y, -0.2f);
  EXPECT_LT(Position().y, 3) << "it is not thrown into the sky";
}

TEST_P(EveryCar, StaysParkedOnASlope) {
  ground->GetObject().SetEuler({8, 0, 6});
  Spawn(GetParam());
  RunFor(4);
  const Vec3 parked = Position();
  RunFor(20);
  EXPECT_LT(Distance(Position(), parked), 0.005f);
  EXPECT_LT(Length(car->rigid->AngularVelocity()), 0.002f);
}

TEST_P(EveryCar, ClimbsAMountainRoadFromRest) {
  // A negative pitch raises the ground ahead of the car; 8 degrees is a climb of about 14 in 100.
  ground->GetObject().SetEuler({-8, 0, 0});
  Drive(GetParam());
  Hold({Key::W});
  RunFor(12);
  EXPECT_GT(car->ForwardSpeed() * 3.6f, 25);
}

}  // namespace
}  // namespace Velmora
