/*
 * Checks what a remote character shows and how its skeleton is posed: hats, held items, cargo,
 * gestures, seats, gait and limb solving. The tests change a component or an animator parameter,
 * run frames so that the pose follows, and then read node visibility or bone positions. The
 * changers and the tests share one animator, which is why the away pose is passed the animator,
 * the hand and the cargo together. Some checks run no frame on purpose, since the change has to be
 * immediate.
 */
#include "characters/catalogue/character_assets.h"
#include "characters/catalogue/skin_catalog.h"
#include "characters/character_animation_parameters.h"
#include "characters/character_test.h"
#include "characters/rig/away_pose.h"
#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hand_item_changer.h"
#include "characters/rig/hat_changer.h"
#include "characters/rig/ik_solver.h"
#include "engine/services/built_in.h"

namespace Velmora {
namespace {

namespace Parameters = CharacterAnimationParameters;

// The character does not move in these tests, so bone positions can be compared directly with
// points near the origin.
class Rig : public CharacterTest {
 public:
  // The names of the hat models that a character shows.
  static std::string ShownHats(const Object& character) {
    std::string names;
    for (const Object* child : character.FindDescendant("Head")->Children()) {
      // Only children of the head that have a "Hat" node count as hats. The names are joined, so a
      // second visible hat would spoil the comparison with a single name.
      if (child->Find("Hat") && child->IsShown()) names += child->Name();
    }
    return names;
  }
  // Hat models are named after the number of their enum value.
  static std::string NameOf(HatType hat) { return std::to_string(static_cast<int>(hat)); }
  // The items are indexed by the enum's value, and at() throws for one outside the list.
  bool Holds(HandItem item) const { return hand.items.at(static_cast<size_t>(item)).second->IsActive(); }
  Vec3 Where(HumanBone bone) const { return animator.GetBone(bone)->Position(); }

  Object& character = Spawn(0, CharacterRole::Remote);
  Animator& animator = character.Require<Animator>();
  HatChanger& hats = character.Require<HatChanger>();
  HandItemChanger& hand = character.Require<HandItemChanger>();
  HandCargoChanger& cargo = character.Require<HandCargoChanger>();
};

TEST_F(Rig, EveryHatCanBeWornAndHasAnIcon) {
  for (int number = 0; number < kHatCount; ++number) {
    const auto hat = static_cast<HatType>(number);
    hats.ChangeHat(hat);
    EXPECT_EQ(ShownHats(character), NameOf(hat));
    EXPECT_TRUE(BuiltIn::Exists(CharacterAssets::HatIcon(hat)));
  }
  // A number just past the last hat matches no model, and the hat worn before must still be taken
  // off.
  hats.ChangeHat(static_cast<HatType>(kHatCount));
  EXPECT_EQ(ShownHats(character), "");
}

TEST_F(Rig, AWorkHatCoversTheChosenOneAndTheHair) {
  const Object& hair = *character.FindDescendant(CharacterAssets::kHairNode);
  hats.ChangeWorkHat(HatType::HardHat);
  // The chosen hat changes while the work hat is on: it has to be remembered without being shown.
  hats.ChangeHat(HatType::GlassesStar);
  RunFrames();
  EXPECT_EQ(ShownHats(character), NameOf(HatType::HardHat));
  EXPECT_LT(hair.LocalScale().x, 0.5f);

  hats.ChangeWorkHat(HatType::None);
  // No frame runs after the work hat is removed, so that call itself must bring back both the
  // chosen hat and the hair.
  EXPECT_EQ(ShownHats(character), NameOf(HatType::GlassesStar));
  EXPECT_EQ(hair.LocalScale().x, 1);
}

TEST_F(Rig, EverySkinIsHumanoidAndThoseWithAHatOfTheirOwnWearNoOther) {
  for (int skin = 0; skin < std::ssize(SkinCatalog()); ++skin) {
    const Object& other = Spawn(skin, CharacterRole::Remote);
    other.Require<HatChanger>().ChangeHat(HatType::TopHat);
    EXPECT_TRUE(other.Require<Animator>().IsHumanoid());
    // The equality checks both ways: a skin with its own hat shows none of the models, and every
    // other skin shows the top hat.
    EXPECT_EQ(ShownHats(other).empty(), SkinCatalog()[skin].haveBasedHat) << skin;
    EXPECT_TRUE(BuiltIn::Exists(CharacterAssets::SkinIcon(skin)));
  }
}

TEST_F(Rig, ThePhoneIsPutAwayLateUnlessSomethingIntervenes) {
  bool away = false;
  // The flag lives in the test and is passed in each time, so successive calls see the state that
  // the last one left.
  const auto setAway = [&](bool wanted) { ChangeAwayPose(away, wanted, animator, hand, cargo); };
  setAway(true);
  setAway(false);
  // The phone is still held after 0.4 s but gone after 0.6 s further down, so the delay lies
  // between the two.
  RunFor(0.4);
  EXPECT_TRUE(Holds(HandItem::Phone));
  setAway(true);
  // A full second is longer than the delay, so a change still pending from the earlier call would
  // have taken the phone by now.
  RunFor(1);
  EXPECT_TRUE(Holds(HandItem::Phone)) << "the earlier change was cancelled";

  setAway(false);
  RunFor(0.6);
  EXPECT_FALSE(Holds(HandItem::Phone));

  hand.ChangeItemWithDelay(HandItem::Axe, 5);
  // Deactivating the character must carry out the pending change at once, not lose it or wait out
  // the 5 s.
  character.SetActive(false);
  EXPECT_TRUE(Holds(HandItem::Axe));
}

TEST_F(Rig, CargoFillsTheArms) {
  cargo.SetAnimator(animator);
  cargo.ChangeCargo(HandCargoType::Cement);
  // A cargo type alone is not a load; carrying starts with a count above zero.
  EXPECT_FALSE(cargo.IsCarrying());
  cargo.SetCount(2);
  RunFor(0.5);
  const auto& stack = cargo.objects[0].second->stack;
  // A count of 2 shows the pieces at 0 and 1 and leaves the one at 2 hidden.
  EXPECT_TRUE(stack[1]->IsShown() && !stack[2]->IsShown());
  EXPECT_GT(Where(HumanBone::LeftHand).z, 0.2f);

  bool away = false;
  ChangeAwayPose(away, true, animator, hand, cargo);
  // With full arms the request is refused altogether: the flag stays false and no phone appears.
  EXPECT_FALSE(away || Holds(HandItem::Phone));
}

TEST_F(Rig, EveryGesturePlaysAndEnds) {
  for (int type = 0; type < std::ssize(kSequenceCount); ++type) {
    for (int variant = 0; variant < kSequenceCount[type]; ++variant) {
      SCOPED_TRACE(CharacterAssets::GestureClip(static_cast<GestureType>(type), variant));
      // Taken before the trigger, when the previous gesture has already ended, so it is the idle
      // position of the hand.
      const Vec3 resting = Where(HumanBone::RightHand);
      // The type and the variant choose the clip, so both are set before the trigger starts the
      // state.
      animator.SetFloat(Parameters::GestureType, static_cast<float>(type));
      animator.SetFloat(Parameters::GestureIndex, static_cast<float>(variant));
      animator.SetTrigger(Parameters::OnGesture);
      RunFor(1.2);
      EXPECT_TRUE(animator.IsInState(CharacterStates::kGestures));
      EXPECT_GT(Distance(Where(HumanBone::RightHand), resting), 0.1f);
      RunFor(7.5);
      EXPECT_FALSE(animator.IsInState(CharacterStates::kGestures));
    }
  }
}

TEST_F(Rig, EverySeatedPoseRestsOnTheOrigin) {
  // Going downwards makes pose 0, which stands, the last one, so it is also checked as a return
  // from sitting.
  for (int pose = kSeatPoseCount - 1; pose >= 0; --pose) {
    animator.SetFloat(Parameters::SeatPose, static_cast<float>(pose));
    RunFrames();
    const bool stands = pose == 0 || pose == static_cast<int>(SeatPose::BoatStand);
    // Standing hips are about 0.9 above the origin. Seated ones lie just over it, so that a
    // character placed at a seat's point rests on the seat.
    EXPECT_NEAR(Where(HumanBone::Hips).y, stands ? 0.9f : 0.07f, 0.06f) << pose;
  }
}

TEST_F(Rig, APlantedFootDoesNotSlide) {
  for (const float speed : {0.8f, 1.4f, 2.0f, 3.2f}) {
    constexpr double kTick = 0.005;
    // The parameter is the speed divided by 4, so 2 m/s is set as 0.5.
    animator.SetFloat(Parameters::Speed, speed / 4);
    RunFor(0.5);
    animator.SetNormalizedTime(0.97f);
    // One tick applies the new time to the bones before the first position is read.
    RunFrames(1, kTick);
    const float before = Where(HumanBone::RightFoot).z;
    RunFrames(8, kTick);
    // The body stays in place, so a planted foot has to travel backwards at walking speed: at 2
    // m/s, 0.08 m in the 0.04 s of eight ticks.
    EXPECT_NEAR((before - Where(HumanBone::RightFoot).z) / (8 * kTick), speed, 0.12f * speed);
  }
}

TEST_F(Rig, ALimbReachesItsTargetAndBendsTowardsTheHint) {
  RunFrames();
  IKSolver arm(animator, IKGoal::RightHand);
  // The target is 0.35 from the shoulder, less than the arm's length of about 0.505, so the elbow
  // has to bend.
  const Vec3 shoulder = Where(HumanBone::RightUpperArm), target = shoulder + Vec3(0, 0, 0.35f);
  arm.SetIKPosition(target);
  EXPECT_GT(Distance(Where(HumanBone::RightHand), target), 0.3f) << "without weight";

  arm.SetWeight(1);
  arm.SetIKHintPosition(shoulder + kRight);
  // The hint is given only once; the second solve must keep the elbow on the same side.
  for (const char* solve : {"with the hint", "in the plane that it left"}) {
    arm.SetIKPosition(target);
    EXPECT_LT(Distance(Where(HumanBone::RightHand), target), 0.002f) << solve;
    EXPECT_GT(Where(HumanBone::RightLowerArm).x, shoulder.x + 0.15f) << solve;
  }
  arm.SetIKPosition(shoulder + kUp * 5.0f);
  // The target is out of reach, so the arm stretches out straight towards it and the hand stops at
  // full length.
  EXPECT_LT(Distance(Where(HumanBone::RightHand), shoulder + kUp * 0.505f), 0.015f);
}

}  // namespace
}  // namespace Velmora
