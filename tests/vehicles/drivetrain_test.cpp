/*
 * Steps the drivetrain model, the driving rules and the buoyancy of boats by hand and compares
 * them with worked-out figures. The drivetrain tests set revs, inputs and wheel states, call one
 * or more steps and read the fields that those steps leave behind, so the order of the calls is
 * part of each test. The buoyancy tests place a hull relative to the waves, run a single frame and
 * measure the change in velocity. The assists, bad roads and sailing area are plain functions,
 * checked with tables of cases.
 */
#include "vehicles/driving/drivetrain.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "support/scene_test.h"
#include "vehicles/boats/archimed_water.h"
#include "vehicles/driving/driving_rules.h"
#include "world/scenery/get_waves.h"

namespace Velmora {
namespace {

constexpr float kRadius = 0.33f;

// A six-speed car with the default engine, at full throttle with the clutch closed.
class Drivetrains : public SceneTest {
 protected:
  Drivetrains() {
    InitGears(car, kRadius);
    car.UpdateEngineCurve();
    car.engineRunning = true;
    car.fuelInput = car.throttleInput = car.launched = 1;
  }

  // The default of 99 calm frames is enough for a gear change to start, so tests that are not
  // about wheelspin can ignore it.
  static PoweredWheels TwoWheels(float rpm, float slip = 0, bool gripping = true, int calmFrames = 99) {
    PoweredWheels wheels;
    for (int i = 0; i < 2; ++i) wheels.Add(rpm, slip, gripping, calmFrames);
    return wheels;
  }
  float Ratio() const { return car.finalRatio * car.gears[car.currentGear].maxRatio; }
  // The gear change is updated once, after the whole wait, so the result of a finished change can
  // be read right afterwards.
  void Wait(double seconds) {
    RunFor(seconds);
    car.UpdateGearChange(TwoWheels(0));
  }

  Drivetrain car;
};

TEST_F(Drivetrains, TopGearMakesMaxspeedAtPeakTorque) {
  car.currentGear = 5;
  // Engine revs divided by the ratio give wheel revs per minute, the circumference turns them into
  // metres per minute, and 0.06 turns those into km/h. With a radius of 0.33 the ratio has to be
  // about 2.59.
  EXPECT_NEAR(5000 / Ratio() * 2 * kPi * kRadius * 0.06f, 240, 0.1);
}

TEST_F(Drivetrains, TheTorqueCurveFollowsTuning) {
  car.maxEngineTorque = 280;
  car.add_power_engine = 20;
  car.UpdateEngineCurve();
  // The peak is 280 + 20 = 300 at 5000 rpm, and two thirds of it remain at 7000. The curve takes
  // up new figures when UpdateEngineCurve is called.
  EXPECT_FLOAT_EQ(car.engineTorqueCurve.Evaluate(5000), 300);
  EXPECT_FLOAT_EQ(car.engineTorqueCurve.Evaluate(7000), 200);
}

TEST_F(Drivetrains, TorqueIsSharedByTheDrivenWheelsAndDoubledByBoost) {
  car.engineRPM = 5000;
  car.StepEngine(TwoWheels(5000 / Ratio()), kRadius);
  EXPECT_NEAR(car.my_toWheelTorq, 250 * 1.4f * 0.9f * Ratio(), 0.5);
  // StepWheelTorque works from the my_toWheelTorq that StepEngine has just left, so it has to come
  // second. Two driven wheels get half each, and full boost doubles that.
  car.StepWheelTorque();
  EXPECT_FLOAT_EQ(car.motorTorque, car.my_toWheelTorq / 2);
  car.boostInput = 1;
  car.StepWheelTorque();
  EXPECT_FLOAT_EQ(car.motorTorque, car.my_toWheelTorq);
}

TEST_F(Drivetrains, EngineSpeedMovesAsTheModelSays) {
  struct Case {
    const char* what;
    float clutch, launched, roadRpm, slip, expected;
  };
  // With the clutch closed, the revs cover 15% of the gap to the road's: from 5000 towards 4000 is
  // 150, giving 4850. A slip of 0.5 halves the pull to 75, while negative slip leaves it whole.
  // The last two rows run into the limits of 7000 and 1000.
  for (const Case& c : {Case{"dragged by the road", 0, 1, 4000, 0, 4850},
                        {"loosened by wheelspin", 0, 1, 4000, 0.5f, 4925},
                        {"not by braking slip", 0, 1, 4000, -0.5f, 4850},
                        {"revving freely", 1, 1, 0, 0, 5192.5f},
                        {"running down", 1, 0, 0, 0, 4890},
                        {"held at the limit", 0, 1, 1e6, 0, 7000},
                        {"held at idle", 0, 1, -1e6, 0, 1000}}) {
    car.engineRPM = 5000;
    car.clutchInput = c.clutch;
    car.launched = c.launched;
    car.StepEngine(TwoWheels(c.roadRpm / Ratio(), c.slip), kRadius);
    EXPECT_NEAR(car.engineRPM, c.expected, 0.1) << c.what;
  }
}

TEST_F(Drivetrains, TheGearboxChoosesByRevsGripAndSlope) {
  struct Case {
    const char* what;
    int gear;
    float rpm, speed, pitch, brake;
    bool gripping;
    int expected;
  };
  // A pitch of -6 holds gear index 1 at 6500 rpm and lets it go at 6650, but does not hold index
  // 2. Going down may skip gears, here from index 5 to 1 at 80 km/h, while at 235 it drops just
  // one.
  for (const Case& c : {Case{"up", 0, 5750, 60, 0, 0, true, 1},
                        {"not yet", 0, 5700, 60, 0, 0, true, 0},
                        {"not while slipping", 0, 6500, 60, 0, 0, false, 0},
                        {"held on a hill", 1, 6500, 60, -6, 0, true, 1},
                        {"until it screams", 1, 6650, 60, -6, 0, true, 2},
                        {"only low gears", 2, 5750, 60, -6, 0, true, 3},
                        {"no seventh", 5, 7000, 300, 0, 0, true, 5},
                        {"down to the lowest that fits", 5, 1600, 80, 0, 0, true, 1},
                        {"at least one down", 5, 3100, 235, 0, 0, true, 4},
                        {"not under braking", 5, 1600, 80, 0, 1, true, 5}}) {
    // The pause outlasts the block that the previous row's change leaves behind, which would
    // otherwise make this row's change be ignored.
    Wait(2);
    car.currentGear = c.gear;
    car.speed = c.speed;
    car.engineRPM = c.rpm;
    car.brakeInput = c.brake;
    car.StepEngine(TwoWheels(c.rpm / Ratio()), kRadius);
    // StepEngine has moved the revs, so they are set again for StepGearbox to judge the value in
    // the table.
    car.engineRPM = c.rpm;
    car.StepGearbox(TwoWheels(0, 0, c.gripping), c.pitch);
    Wait(0.4);
    EXPECT_EQ(car.currentGear, c.expected) << c.what;
  }
}

TEST_F(Drivetrains, AChangeWaitsForWheelspinTakesItsDelayAndBlocksTheNext) {
  int shifts = 0;
  car.OnGearShifting.Subscribe(this, [&] { ++shifts; });
  // With 24 calm frames the change does not start yet. The request is kept, and begins at the next
  // update, when the wheels have been calm for long enough.
  car.UpdateGearChange(TwoWheels(0, 0, true, 24));
  car.GearShiftUp();
  EXPECT_FALSE(car.changingGear);
  Wait(0.02);
  Wait(0.3);
  // The change is still going on after 0.3 s and done 0.1 s later, so its delay lies between the
  // two.
  EXPECT_TRUE(car.changingGear);
  Wait(0.1);
  EXPECT_EQ(car.currentGear, 1);

  // A request made this soon after a change is dropped, not stored: a second later the count of
  // shifts is still 1. The same call then works.
  car.GearShiftTo(-1);
  Wait(1);
  EXPECT_EQ(shifts, 1);
  car.GearShiftTo(-1);
  Wait(0.4);
  EXPECT_EQ(std::pair(car.currentGear, car.direction), std::pair(0, -1));
}

TEST_F(Drivetrains, TheClutchStaysWithinItsTravel) {
  car.throttleInput = 0;
  car.engineRPM = 1000;
  // Far more steps than needed, so exactly 1 shows that the clutch stops at the end of its travel.
  // The same holds for 0 below.
  for (int i = 0; i < 500; ++i) car.StepClutch();
  EXPECT_EQ(car.clutchInput, 1);
  car.throttleInput = 1;
  for (int i = 0; i < 13; ++i) car.StepClutch();
  EXPECT_EQ(car.clutchInput, 0);
  // Even a slight pull on the handbrake opens the clutch fully in a single step.
  car.handbrakeInput = 0.1f;
  car.StepClutch();
  EXPECT_EQ(car.clutchInput, 1);
}

TEST_F(Drivetrains, TheLimiterHasHysteresisAndTheLastDropStopsTheEngine) {
  // The order of the rows matters: 6700 is cut because 7000 came before it, although 6900 was not
  // cut on the way up. The gas returns at 6600.
  for (const auto& [rpm, cut] : {std::pair(6900.f, false), {7000, true}, {6700, true}, {6600, false}}) {
    car.engineRPM = rpm;
    car.StepRevLimiter();
    EXPECT_EQ(car.cutGas, cut) << rpm;
  }
  car.fuelTank = 0.001f;
  car.StepFuel();
  EXPECT_EQ(car.fuelTank, 0);
  EXPECT_FALSE(car.engineRunning);
}

TEST(DrivingRules, Assists) {
  EXPECT_FALSE(AntiLockReleases(2000, -0.3f, 0.35f));
  // Slip equal to the limit already releases the brake, but with no brake torque there is nothing
  // to release, even at a slip of -1.
  EXPECT_TRUE(AntiLockReleases(2000, -0.35f, 0.35f));
  EXPECT_FALSE(AntiLockReleases(0, -1, 0.35f));
  // A second argument of 99 leaves the torque alone whatever the slip, and 100 brings the control
  // in. Slip above the limit of 0.25 then yields no torque value at all, and -0.5 halves 500 to
  // 250.
  EXPECT_EQ(TractionControlled(500, 99, 5, 0.25f, 1), 500);
  EXPECT_EQ(TractionControlled(500, 100, 0.3f, 0.25f, 1), std::nullopt);
  EXPECT_EQ(TractionControlled(500, 100, 0.2f, 0.25f, 1), 500);
  EXPECT_EQ(TractionControlled(500, 100, -0.5f, 0.25f, 1), 250);
  // One wheel turns by different angles to either side of the nominal 40, as steering does when
  // the wheel inside the bend follows a tighter circle than the outer one.
  EXPECT_NEAR(WheelSteerAngle(1, 40, false), 46.12f, 0.01);
  EXPECT_NEAR(WheelSteerAngle(-1, 40, false), -36.84f, 0.01);
}

TEST(DrivingRules, BadRoads) {
  // Wheels on road, grass and sand; then for an ordinary car and an off-road one.
  for (const auto& [wheels, ordinary, offRoad] : {std::tuple(WheelsByGround{1, 3, 0}, true, true),
                                                  {{2, 2, 0}, false, false},
                                                  {{1, 2, 1}, true, false},
                                                  {{0, 0, 4}, false, false},
                                                  {{0, 0, 0}, false, false}}) {
    EXPECT_EQ(IsBadRoad(wheels, false), ordinary);
    EXPECT_EQ(IsBadRoad(wheels, true), offRoad);
  }
  EXPECT_FLOAT_EQ(BadRoadDrag(20, false), 0.28f);
  EXPECT_FLOAT_EQ(BadRoadDrag(20, true), 0.14f);
}

// A fixed step sees the waves a moment after they were measured to place the hull.
constexpr float kWaveSlack = 0.01f;

// A weightless hull in still air, pushed only by the water, for one fixed step.
class Buoyancy : public SceneTest {
 protected:
  Buoyancy() {
    hull.Add<BoxCollider>(Vec3(1));
    rigid.useGravity = false;
    water.rigid = rigid;
  }
  // The change of velocity when its origin stands that far above the waves and it moves at that velocity.
  Vec3 Push(float above, Vec3 velocity) {
    // The clock moves on first, so the wave height is measured close to the time at which the
    // frame will see it.
    clock.Advance(kFrame);
    hull.SetPosition({3, GetWaves::GetWaveHeight({3, 0, 5}) + above, 5});
    rigid.SetVelocity(velocity);
    loop.RunFrame();
    return rigid.Velocity() - velocity;
  }

  PhysicsSystem physics;
  // The two members below are created from this object, so it has to be declared before them.
  Object& hull = Object::Create("Hull");
  RigidBody& rigid = hull.Add<RigidBody>(500.0f);
  ArchimedWater& water = hull.Add<ArchimedWater>();
};

TEST_F(Buoyancy, LiftsAndSlowsTheHullByItsImmersion) {
  struct Case {
    float above;
    Vec3 velocity, push;
  };
  water.coefficient_drag = water.coefficient_drag_side = water.coefficient_drag_down = 0.1f;
  // The immersed part of this hull of height 1 is 0.5 - above, kept within 0 and 1, and the lift
  // is 0.7 times that: at 0.3 it is 0.2, giving 0.14. Drag of 0.1 takes 0.2 from a speed of 2
  // ahead, but moving astern or sinking is braked harder, by 1 in the rows shown.
  for (const auto& [above, velocity, push] :
       {Case{0.6f, {}, {}}, Case{0.3f, {}, {0, 0.14f, 0}}, Case{-0.5f, {0, 0, 2}, {0, 0.7f, -0.2f}},
        Case{-0.5f, {0, 0, -2}, {0, 0.7f, 1}}, Case{-2, {0, 1, 0}, {0, 0.6f, 0}}, Case{-2, {0, -1, 0}, {0, 1.7f, 0}},
        Case{0, {1, 0, 0}, {-0.05f, 0.35f, 0}}}) {
    EXPECT_LT(Distance(Push(above, velocity), push), kWaveSlack) << above << " m above, at " << velocity.z;
  }
  // This reads what the last row left behind, a hull with its origin level with the waves, so that
  // row must stay last.
  EXPECT_NEAR(water.inWater, 0.5f, kWaveSlack);
  // The immersed part is now (2 / 2 - 0.3) / 2 = 0.35, and 0.7 times that is 0.245.
  water.hightBoat = 2;
  EXPECT_LT(Distance(Push(0.3f, {}), {0, 0.245f, 0}), kWaveSlack) << "a taller hull floats lower";
}

TEST_F(Buoyancy, PointsShareTheirLiftByDepth) {
  // The coefficient doubles the hull's lift from 0.14 to 0.28. Both points are 0.2 deep and take
  // half each, which adds 2 * 0.2 * 0.25 = 0.1.
  water.coefficient = 2;
  water.pointsForce = {{-1, 0, 0}, {1, 0, 0}};
  EXPECT_LT(Distance(Push(0.3f, {}), {0, 0.28f + 0.05f * 2, 0}), kWaveSlack);
  EXPECT_LT(Length(rigid.AngularVelocity()), 1e-3) << "level points lift evenly";

  // An equal split would again add 0.1, but weighting by depth adds 0.2.
  water.pointsForce = {{0, -0.2f, 0}, {0, 0.2f, 0}};
  // Depths 0.4 and 0: the whole share goes to the lower point.
  EXPECT_LT(Distance(Push(0.3f, {}), {0, 0.28f + 2 * 0.4f * 0.25f, 0}), kWaveSlack);
}

TEST(SailingArea, PushesBackOnlyWhatIsLeaving) {
  // At 4200 there is no push yet, and at 4223 none for a boat heading inwards. The last row shows
  // that x and z are judged separately, each with its own border and sign.
  for (const auto& [position, velocity, push] : {std::tuple(Vec3(4246, 0, 0), Vec3(20, 0, 0), Vec3(-0.4f, 0, 0)),
                                                 {{4223, 0, 0}, {20, 0, 0}, {-2.7f, 0, 0}},
                                                 {{4200, 0, 0}, {20, 0, 0}, {}},
                                                 {{4223, 0, 0}, {-20, 0, 0}, {}},
                                                 {{-4223, 0, 8321}, {-20, 0, 20}, {2.7f, 0, -2.7f}}}) {
    EXPECT_LT(Distance(SailingAreaPush(position, velocity), push), 1e-3) << position.x;
  }
}

}  // namespace
}  // namespace Velmora
