/*
 * Sets up crates, sheets and joints, runs the scene for some frames and compares positions, speeds
 * and events with simple mechanics. Crate gives a body of mass 10, and the expected numbers follow
 * from a physics step of 0.02 s. Tests that need undisturbed motion switch gravity off.
 */
#include "engine/physics/ball_joint.h"
#include "engine/physics/physics_test.h"

namespace Velmora {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, FallLandAndReportTheImpact) {
  Collider& floor = AddSheet(At({}), 20, 4);
  // The crate comes to rest with its centre at 0.5, so it falls 5 and lands at sqrt(2 * 9.81 * 5)
  // = 9.9, the impact speed expected below.
  RigidBody& crate = Crate({1, 5.5f, 1});
  std::vector<Collision> impacts;
  crate.OnCollisionEnter.Subscribe(this, [&](const Collision& collision) { impacts.push_back(collision); });
  RunFor(4);

  EXPECT_NEAR(crate.GetObject().Position().y, 0.5f, 0.03);
  EXPECT_LT(Length(crate.Velocity()), 0.01);
  ASSERT_FALSE(impacts.empty());
  EXPECT_LE(impacts.size(), 2u) << "lying still is no impact";
  EXPECT_EQ(impacts[0].other.Get(), &floor);
  EXPECT_NEAR(impacts[0].relativeVelocity.y, 9.9f, 0.5);
  EXPECT_NEAR(impacts[0].normal.y, 1, 0.01);
}

TEST_F(Bodies, EachKindOfPushHasItsUnit) {
  // For a push of 100 on mass 10, Force gives 100 / 10 * 0.02 = 0.2, Acceleration 100 * 0.02 = 2,
  // Impulse 100 / 10 = 10 and VelocityChange 100. Three frames run, so a force that stayed on
  // after its step would show as too high a speed.
  for (const auto& [kind, speed] :
       {std::pair(Push::Force, 0.2f), {Push::Acceleration, 2}, {Push::Impulse, 10}, {Push::VelocityChange, 100}}) {
    RigidBody& crate = Crate({});
    crate.useGravity = false;
    crate.AddForce({100, 0, 0}, kind);
    RunFrames(3);
    EXPECT_NEAR(crate.Velocity().x, speed, 1e-3);
    // Makes room for the next crate, which starts in the same place.
    DestroyNow(crate.GetObject());
  }
}

TEST_F(Bodies, TurnAboutAMovedCentreOfMass) {
  RigidBody& crate = Crate({});
  crate.SetCenterOfMass({0, 0, -0.4f});
  // A push through the centre of mass must not turn the body. The same push at the object's
  // origin, 0.4 ahead of that centre, does.
  crate.AddForceAt(kRight, {0, 0, -0.4f}, Push::Impulse);
  EXPECT_NEAR(crate.AngularVelocity().y, 0, 1e-5);
  crate.AddForceAt(kRight, {}, Push::Impulse);
  EXPECT_GT(crate.AngularVelocity().y, 0.1) << "its nose swings to the right";
  // Neither moving the centre of mass nor pushing may shift the object before a frame has run.
  EXPECT_EQ(crate.GetObject().Position(), Vec3());
}

TEST_F(Bodies, MovingTheObjectMovesTheBodyAndKinematicOnesStand) {
  RigidBody& crate = Crate({});
  crate.interpolate = true;
  RunFor(1);
  // With interpolation on, the object is placed anew for drawing. A position set from outside has
  // to win over that and reach the body, while the falling speed is kept.
  crate.GetObject().SetPosition({50, 50, 0});
  RunFrames(2);
  EXPECT_LT(Distance(crate.GetObject().Position(), {50, 50, 0}), 0.5);
  EXPECT_LT(crate.Velocity().y, -9);

  crate.SetKinematic(true);
  const Vec3 held = crate.GetObject().Position();
  RigidBody& other = Crate(held + kUp * 2.0f);
  RunFor(2);
  EXPECT_EQ(crate.GetObject().Position(), held);
  EXPECT_NEAR(other.GetObject().Position().y, held.y + 1, 0.03);
  crate.SetKinematic(false);
  // Leaving the kinematic state starts from rest, with no speed left over from the fall before.
  EXPECT_EQ(crate.Velocity(), Vec3());
}

TEST_F(Bodies, AreDrawnEvenlyAtAnyFrameRateAndAcrossAnOriginShift) {
  RigidBody& crate = Crate({1490, 0, 0});
  crate.useGravity = false;
  crate.interpolate = true;
  crate.SetVelocity({60, 0, 0});
  RunFrames(3, 1.0 / 60);
  // At 60 units per second and 60 frames per second each frame must advance by 1. A step of 0.02 s
  // covers 1.2, so without interpolation some frames would show 1.2 and others 0.
  for (int frame = 0; frame < 30; ++frame) {
    if (frame == 14) {
      const Vec3 shift = crate.GetObject().Position();
      // The object is put at the new origin first, and then the physics is told by how much the
      // world has moved. The next frame must again advance by 1, without a trace of the jump.
      crate.GetObject().SetPosition({});
      Physics::ShiftOrigin(shift);
    }
    const float before = crate.GetObject().Position().x;
    RunFrames(1, 1.0 / 60);
    EXPECT_NEAR(crate.GetObject().Position().x - before, 1, 0.01) << frame;
  }
}

TEST_F(Bodies, DoNotPassThroughASheetAt300KmH) {
  // At 84 units per second a step covers 1.68, more than the height of the dropped crate, so it
  // could lie before the sheet in one step and wholly behind it in the next.
  Object& wall = At({0, 0, 30.4f});
  wall.SetEuler({90, 0, 0});
  AddSheet(wall, 100, 10);
  AddSheet(At({0, -30.4f, 0}), 400, 10);
  RigidBody& thrown = Crate({3, 0, 0}, {1.8f, 1, 4});
  RigidBody& dropped = Crate({-30, 0, 0}, {1.8f, 1, 4});
  thrown.SetVelocity({0, 0, 84});
  dropped.SetVelocity({0, -84, 0});
  RunFor(1);
  EXPECT_LT(thrown.GetObject().Position().z, 30);
  EXPECT_GT(dropped.GetObject().Position().y, -30.4f);
}

TEST_F(Bodies, SlideOverSeamsWithoutABump) {
  // The sheets meet at z = 20 and have cells 1 wide, so there are seams both within a collider and
  // between two of them.
  for (const float z : {0.f, 40.f}) AddSheet(At({0, 0, z}), 40, 40);
  // Without friction, a loss of speed can only come from catching on an edge.
  const auto ice = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = 0});
  RigidBody& crate = Crate({0.3f, 0.5f, -15});
  Object& person = At({5.1f, 0.9f, -15});
  person.Add<CapsuleCollider>(0.3f, 1.8f);
  person.Add<RigidBody>(70.0f).freezeRotation = true;
  for (Object* object : {&crate.GetObject(), &person}) object->Require<Collider>().SetMaterial(ice);
  RunFor(0.5);

  for (Object* object : {&crate.GetObject(), &person}) {
    RigidBody& body = object->Require<RigidBody>();
    body.SetVelocity({0, 0, 12});
    for (int i = 0; i < 200; ++i) {
      RunFrames();
      // A catch on a seam would throw the body upwards.
      ASSERT_LT(body.Velocity().y, 0.1) << i;
    }
    EXPECT_NEAR(body.Velocity().z, 12, 0.1);
    body.SetKinematic(true);
  }
}

TEST_F(Bodies, LayersThatDoNotMeetPassThroughEachOther) {
  AddSheet(At({}), 20, 1).GetObject().SetLayer(30);
  RigidBody& crate = Crate({0, 1, 0});
  Physics::SetLayersMeet(0, 30, false);
  RunFor(1);
  Physics::SetLayersMeet(0, 30, true);
  // One second of free fall takes the crate from 1 down to about -3.9.
  EXPECT_LT(crate.GetObject().Position().y, -2);
}

TEST_F(Bodies, TriggersSeeEnterStayAndExit) {
  Collider& zone = At({}).Add<SphereCollider>(1.0f).SetTrigger(true);
  RigidBody& crate = Crate({0, 0, -3});
  crate.useGravity = false;
  crate.SetVelocity({0, 0, 40});
  std::string story;
  zone.OnTriggerEnter.Subscribe(this, [&](Collider& other) { story += other.Body() == &crate ? "(" : "?"; });
  zone.OnTriggerStay.Subscribe(this, [&] { story += "."; });
  zone.OnTriggerExit.Subscribe(this, [&] { story += ")"; });
  RunFor(1);
  // Zone and crate overlap while the crate's centre is between -1.5 and 1.5. At 0.8 per step from
  // -3 it is inside at -1.4, -0.6, 0.2 and 1.0: one enter and three stays, then the exit at 1.8.
  EXPECT_EQ(story, "(...)");
  EXPECT_EQ(crate.Velocity().z, 40);

  story.clear();
  crate.SetKinematic(true);
  crate.GetObject().SetPosition({});
  RunFrames();
  // Switching off a body inside the zone has to count as leaving it.
  crate.GetObject().SetActive(false);
  RunFrames();
  EXPECT_EQ(story, "()");

  // Added to the first listener, which still writes its bracket. After that the zone is gone, in
  // the middle of its own event, and must report nothing more.
  zone.OnTriggerEnter.Subscribe(this, [&] { DestroyNow(zone.GetObject()); });
  crate.GetObject().SetActive(true);
  RunFrames(2);
  EXPECT_EQ(story, "()(");
}

TEST_F(Bodies, AJointTowsANestedBodyWithinItsLimits) {
  RigidBody& tractor = Crate({});
  RigidBody& trailer = Crate({0, 0, -3});
  // A hundred times the trailer's mass, so that the trailer hardly disturbs its course.
  tractor.SetMass(1000);
  // As a child, the trailer would also be carried along by its parent's transform; that motion
  // must not be added to the body's own.
  trailer.GetObject().SetParent(&tractor.GetObject());
  tractor.useGravity = trailer.useGravity = false;
  // Both anchors start at z = -1 in the world: -3 + 2 for the trailer and 0 - 1 for the tractor.
  // The joint therefore begins without strain.
  trailer.GetObject().Add<BallJoint>().Connect(tractor, {0, 0, 2}, {0, 0, -1}, {10, 30, 10});
  tractor.SetVelocity({0, 0, 5});
  trailer.SetVelocity({4, 0, 0});
  for (int i = 0; i < 100; ++i) {
    RunFrames();
    // The sideways speed drives the trailer towards its limit of 30 degrees; 3 more are allowed
    // for the solver's give.
    ASSERT_LT(Angle(trailer.GetObject().Forward(), tractor.GetObject().Forward()), 33);
  }
  EXPECT_LT(Distance(trailer.GetObject().PointToWorld({0, 0, 2}), tractor.GetObject().PointToWorld({0, 0, -1})), 0.05);
  EXPECT_GT(trailer.GetObject().Position().z, 6);
}

}  // namespace
}  // namespace Velmora
