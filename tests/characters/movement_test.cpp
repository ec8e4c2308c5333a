/*
 * Drives a local character over box colliders and checks its speed, height and grounding. Each
 * test lays its own obstacles on the shared floor, writes the input straight into the motor, runs
 * frames and then reads the position back. Input stays in force until it is changed, so a test is
 * a sequence of phases, each starting where the one before ended. The footsteps and the angle
 * clamp are checked at the end.
 */
#include "characters/character_test.h"
#include "characters/movement/character_input.h"
#include "characters/movement/character_math.h"
#include "characters/movement/character_motor.h"
#include "characters/movement/footsteps.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace Velmora {
namespace {

// A character on a floor, steered directly.
class Movement : public CharacterTest {
 public:
  Movement() {
    // The tests write motor.input themselves, so the component that belongs to the player's input
    // is kept out of the way.
    character.Require<CharacterInput>().SetEnabled(false);
    // The centre is 1 below zero and the height is 2, so the floor's top lies at y = 0 and heights
    // can be read directly.
    Block({0, -1, 0}, {400, 2, 400});
  }

  static void Block(Vec3 centre, Vec3 size, float pitch = 0) {
    Object& block = Object::Create("Block");
    block.SetPose(centre, FromEuler(pitch, 0, 0));
    block.Add<BoxCollider>(size);
  }
  // A slope that starts at z = 1 and rises along +z.
  static void Ramp(float degrees) { Block(Vec3(0, 0, 1) - FromEuler(-degrees, 0, 0) * kUp, {10, 2, 80}, -degrees); }

  Vec3 Where() const { return character.Position(); }
  float Speed() {
    // Half a second lets the speed settle; the distance over the next whole second is then in
    // metres per second.
    RunFor(0.5);
    const Vec3 from = Where();
    RunFor(1);
    return Distance(Where(), from);
  }
  bool StaysGroundedFor(double seconds) {
    bool grounded = true;
    for (double t = 0; t < seconds; t += kFrame) {
      RunFrames();
      // One frame off the ground is enough to make the result false, however the run ends.
      grounded &= motor.IsGrounded();
    }
    return grounded;
  }

  // The order matters: the motor is looked up on the character, and both exist before the
  // constructor's body uses them.
  Object& character = Spawn(0, CharacterRole::Local);
  CharacterMotor& motor = character.Require<CharacterMotor>();
};

TEST_F(Movement, WalksRunsCarriesAndFacesItsWay) {
  motor.input = kRight;
  EXPECT_NEAR(Speed(), 2, 0.05f);
  EXPECT_NEAR(character.Euler().y, 90, 1);
  motor.IsCarrying = true;
  EXPECT_NEAR(Speed(), 1.5f, 0.05f);
  // The magnitude is relative to walking: 1.5 / 2 = 0.75.
  EXPECT_NEAR(motor.animator->GetFloat("InputMagnitude"), 0.75f, 0.01f);
  motor.IsCarrying = false;
  motor.isSprinting = true;
  EXPECT_NEAR(Speed(), 5.2f, 0.05f);
  motor.LockMovement();
  EXPECT_NEAR(Speed(), 0, 0.001f);
}

TEST_F(Movement, KerbsCostNoSpeedAndWallsAreSlidAlong) {
  // The kerb's top is at 0.25 and it spans z = 2.5 to 5.5; the wall's near face is at z = 12.
  Block({0, 0.125f, 4}, {40, 0.25f, 3});
  Block({0, 1, 12.5f}, {400, 2, 1});
  motor.input = kForward;
  EXPECT_TRUE(StaysGroundedFor(2));
  EXPECT_NEAR(Where().y, 0.25f, 0.01f);
  EXPECT_TRUE(StaysGroundedFor(2));
  // Four seconds at 2 m/s make 8 m, so ending between 7.8 and 8.0 leaves almost nothing for the
  // kerb to have cost.
  EXPECT_LT(Distance(Where(), {0, 0, 7.9f}), 0.1f);

  motor.input = Normalized({1, 0, 1});
  RunFor(8);
  EXPECT_NEAR(Where().z, 11.72f, 0.05f);
  // Walking diagonally gives 2 * 0.707 = 1.41 m/s along x, or about 11 m in 8 s; stopping at the
  // wall instead of sliding would give about 3.
  EXPECT_GT(Where().x, 9);
}

// A street's kerb leans back, and its face is steeper than anything that can be stood on.
TEST_F(Movement, ALeaningKerbIsSteppedUpNotSlidDown) {
  constexpr float kHeight = 0.12f, kLean = 0.05f, kThickness = 0.1f, kFoot = 4;  // metres
  // The face rises 0.12 over 0.05, which is about 67 degrees.
  const float degrees = std::atan2(kHeight, kLean) / kDegToRad;
  const Vec3 face = Normalized(Vec3(0, kHeight, kLean));
  const Vec3 normal(0, face.z, -face.y);
  // The slab is shifted inwards by half its thickness, so its outer face, not its middle, runs
  // from the foot at z = 4 up to the kerb's edge.
  Block(Vec3(0, kHeight / 2, kFoot + kLean / 2) - normal * (kThickness / 2),
        {40, kThickness, std::hypot(kHeight, kLean) + 0.01f}, -degrees);
  Block({0, kHeight / 2, kFoot + kLean + 5}, {40, kHeight, 10});
  motor.input = kForward;
  RunFor(4);
  EXPECT_GT(Where().z, kFoot + 2);
  EXPECT_NEAR(Where().y, kHeight, 0.01f);
}

TEST_F(Movement, StaysOnASlopeUphillDownhillAndStanding) {
  Ramp(35);
  motor.isSprinting = true;
  motor.input = kForward;
  EXPECT_TRUE(StaysGroundedFor(3));
  // The feet must follow the ramp's own line, neither hovering above it nor sinking in.
  EXPECT_NEAR(Where().y, (Where().z - 1) * std::tan(35 * kDegToRad), 0.08f);
  EXPECT_GT(Where().y, 7);
  motor.input = {};
  // With no input, gravity must not make the character creep down the slope.
  EXPECT_LT(Speed(), 0.005f);
  motor.input = -kForward;
  EXPECT_TRUE(StaysGroundedFor(4));
  EXPECT_NEAR(Where().y, 0, 0.01f);
}

TEST_F(Movement, ACliffCannotBeClimbedEvenByJumping) {
  Ramp(62);
  motor.input = kForward;
  motor.isSprinting = true;
  for (int frame = 0; frame < 400; ++frame) {
    // A press in every frame would turn even one moment of footing on the slope into a gain in
    // height.
    motor.Jump();
    RunFrames();
    ASSERT_LT(Where().y, 2.5f);
  }
}

TEST_F(Movement, JumpsOnceAndRemembersAPressJustBeforeLanding) {
  RunFrames();
  motor.Jump();
  RunFor(0.32);
  EXPECT_NEAR(Where().y, 0.95f, 0.1f);
  // This press comes near the top of the jump, too early to be remembered, so the character is
  // standing half a second later.
  motor.Jump();
  RunFor(0.5);
  EXPECT_TRUE(motor.IsGrounded()) << "no second jump in the air";

  motor.Jump();
  RunFor(0.62);
  // This one comes just before landing; being high again 0.4 s later means that it was kept and
  // used on touching down.
  motor.Jump();
  RunFor(0.4);
  EXPECT_GT(Where().y, 0.7f);
}

TEST_F(Movement, ALongFallEndsOnTheGround) {
  character.SetPosition({0, 150, 0});
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames();
    // Checked in every frame, because a fast fall could pass through the floor between two steps.
    ASSERT_GT(Where().y, -0.05f);
  }
  EXPECT_TRUE(motor.IsGrounded());
}

TEST_F(Movement, FootstepsReuseTheirSoundsAndUseEveryClip) {
  Footsteps& footsteps = Footsteps::Create();
  motor.input = kForward;
  std::vector<AudioClipPtr> heard;
  for (int frame = 0; frame < 250; ++frame) {
    RunFrames();
    const auto* source = footsteps.GetObject().GetInChildren<AudioSource>();
    // An entry is made only when the clip changes, so a step that repeated the clip before it
    // would be missing from the count below.
    if (source && (heard.empty() || heard.back() != source->Clip())) heard.push_back(source->Clip());
  }
  ASSERT_EQ(heard.size(), 13u) << "two steps in each cycle of 0.78 s";
  EXPECT_EQ(std::set(heard.begin(), heard.begin() + 6).size(), 6u);
  EXPECT_EQ(footsteps.GetObject().Children().size(), 1u);
}

TEST(CharacterMath, ClampAngleTakesWholeTurnsOffFirst) {
  EXPECT_EQ(CharacterMath::ClampAngle(370, -90, 90), 10);
  EXPECT_EQ(CharacterMath::ClampAngle(-725, -30, 30), -5);
  // 720 does not come down to 0, which would pass the limits unchanged; it ends at the upper
  // limit.
  EXPECT_EQ(CharacterMath::ClampAngle(720, -90, 90), 90);
}

}  // namespace
}  // namespace Velmora
