/*
 * Pins down the order of component callbacks, and what scene objects do when hidden, destroyed,
 * copied or moved. Most tests hang Probe components on a small hierarchy, run frames and compare
 * the story the probes wrote, word for word. Taking the story also empties it, so each comparison
 * covers what happened since the last one.
 */
#include "engine/scene/probe.h"

namespace Velmora {
namespace {

using Life = ProbeTest;

// "a" with the child "b", switched off, each with a probe.
Object& HiddenPair() {
  Object& a = Object::Create("a");
  // Has to precede the probes: on an active object they would wake as they are added.
  a.SetActive(false);
  a.Add<Probe>();
  a.CreateChild("b").Add<Probe>();
  return a;
}

TEST_F(Life, ASubtreeWakesWholeAtItsFirstActivationAndStartsOnce) {
  Object& a = HiddenPair();
  RunFrames();
  EXPECT_EQ(Probe::TakeStory(), "");
  a.SetActive(true);
  RunFrames();
  // Callbacks go through the subtree phase by phase, so by the time anything is enabled its whole
  // subtree has woken.
  EXPECT_EQ(Probe::TakeStory(), "a.wake b.wake a.enable b.enable a.start b.start a.frame b.frame");

  a.SetActive(false);
  // IsActive is the object's own switch; IsShown also asks its parents.
  EXPECT_TRUE(a.Find("b")->IsActive());
  EXPECT_FALSE(a.Find("b")->IsShown());
  // Switched off while hidden, so it stays silent on the return. The child reports again, but
  // without a second wake or start.
  a.Require<Probe>().SetEnabled(false);
  a.SetActive(true);
  RunFrames();
  EXPECT_EQ(Probe::TakeStory(), "a.disable b.disable b.enable b.frame");
}

TEST_F(Life, AComponentThatHidesItselfOnWakingIsNotEnabled) {
  Object& a = HiddenPair();
  a.Require<Probe>().on["wake"] = [](Probe& self) { self.GetObject().SetActive(false); };
  a.SetActive(true);
  RunFrames();
  EXPECT_EQ(Probe::TakeStory(), "a.wake");
}

TEST_F(Life, AComponentMayDestroyItsOwnObjectInAnyCallback) {
  for (const char* callback : {"wake", "enable", "start", "frame", "disable", "destroy"}) {
    // These references turn empty when their target is destroyed, so they can be tested after the
    // object is gone.
    const Ref<Object> a = HiddenPair();
    const Ref<Probe> child = a->Find("b")->Get<Probe>();
    a->Require<Probe>().on[callback] = [](Probe& self) {
      DestroyNow(self.GetObject());
      // The object must remain readable until the running callback returns, even though it was
      // just destroyed.
      EXPECT_EQ(self.GetObject().Name(), "a");
    };
    a->SetActive(true);
    RunFrames();
    // Needed for "disable" and "destroy", which have not run yet; the other callbacks have already
    // ended the object.
    if (a) Destroy(*a);
    RunFrames();
    EXPECT_FALSE(a || child) << callback;
    const std::string story = Probe::TakeStory();
    EXPECT_NE(story.find("a.destroy"), story.npos) << story;
    // First and last occurrence coincide, so the callback ran once, even when it asked for
    // destruction from within "destroy".
    EXPECT_EQ(story.find("a.destroy"), story.rfind("a.destroy")) << story;
  }
}

TEST_F(Life, DestructionWaitsForTheEndOfTheFrameAndSparesARescuedChild) {
  const Ref<Object> a = HiddenPair();
  const Ref<Object> b = a->Find("b");
  a->SetActive(true);
  RunFrames();
  Probe::TakeStory();
  a->Require<Probe>().on["destroy"] = [b](Probe&) { b->SetParent(nullptr); };
  Destroy(*a);
  RunFrames();
  // Both still get their frame, then both are disabled before a.destroy runs. The child, by then a
  // root, is enabled again and not destroyed.
  EXPECT_EQ(Probe::TakeStory(), "a.frame b.frame a.disable b.disable a.destroy b.enable");
  EXPECT_TRUE(!a && b->IsShown());
}

TEST_F(Life, AThrowingCallbackIsLoggedAndTheRestGoOn) {
  Object& a = HiddenPair();
  // The link was never set, so using it throws in each of the two frames. The probe notes the
  // callback before running the hook, so the story stays complete.
  a.Require<Probe>().on["frame"] = [](Probe& self) { self.link->SetActive(true); };
  a.SetActive(true);
  RunFrames(2);
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_TRUE(Probe::TakeStory().ends_with("a.frame b.frame a.frame b.frame"));
}

template <CallOrder Order, char Letter>
struct Ordered : Component {
  static constexpr CallOrder kOrder = Order;
  void OnFixedStep() override { Probe::story += fmt::format("{}{:.2f} ", Letter, Time::Now()); }
  void OnAfterFrame() override { Probe::story += Letter; }
};

TEST_F(Life, FixedStepsFallDueWithTimeAndTypesRunInTheirDeclaredOrder) {
  Object& object = Object::Create("o");
  // Added first but declared late, so the order seen below cannot come from the order of adding.
  object.Add<Ordered<CallOrder::Late, 'a'>>();
  object.Add<Ordered<CallOrder::Early, 'z'>>();
  RunFrames(1, 0.01);
  EXPECT_EQ(Probe::TakeStory(), "za");
  RunFrames(1, 0.035);
  // Time stands at 0.045, so the steps at 0.02 and 0.04 fall due and each sees its own time. The
  // 0.005 left over is a quarter of a step.
  EXPECT_EQ(Probe::TakeStory(), "z0.02 a0.02 z0.04 a0.04 za");
  EXPECT_NEAR(Time::FixedStepFraction(), 0.25, 1e-6);
  RunFrames(1, 60);
  // A frame of 60 s is cut to kMaxFrame, which bounds the steps to catch up on.
  EXPECT_NEAR(Time::Now(), 0.045 + Time::kMaxFrame, 1e-6);
}

TEST_F(Life, ReferencesInsideACopyPointIntoTheCopy) {
  Object& outside = Object::Create("outside");
  Object& original = Object::CreateTemplate("a");
  Probe& top = original.Add<Probe>();
  Probe& below = original.CreateChild("b").Add<Probe>();
  top.link = below.GetObject();
  top.other = below;
  // The one link that leaves the hierarchy; the copy must keep pointing at this same object.
  below.link = outside;
  below.other = top;

  Probe& copy = Instantiate(top, {.position = Vec3(1, 2, 3), .active = false});
  EXPECT_EQ(Probe::TakeStory(), "");
  EXPECT_EQ(copy.link.Get(), copy.GetObject().Find("b"));
  EXPECT_EQ(copy.other->other.Get(), &copy);
  EXPECT_EQ(copy.other->link.Get(), &outside);
  EXPECT_EQ(top.other.Get(), &below);
  EXPECT_EQ(copy.link->Position(), Vec3(1, 2, 3));
  copy.GetObject().SetActive(true);
  EXPECT_EQ(Probe::TakeStory(), "a.wake b.wake a.enable b.enable");
}

struct MoveCounter : Component {
  void OnMoved() override { ++moves; }
  int moves = 0;
};

TEST_F(Life, PosesFollowParentsAndSurviveReparenting) {
  Object& parent = Object::Create("parent");
  Object& child = parent.CreateChild("child", {0, 0, 1});
  const MoveCounter& counter = child.Add<MoveCounter>();
  EXPECT_EQ(child.Position(), kForward);
  parent.SetPose({10, 0, 0}, FromEuler(0, 90, 0));
  parent.SetLocalScale(Vec3(2));
  // Two changes to the parent, with no read of the child between them, give one notice.
  EXPECT_EQ(counter.moves, 1);
  // The turn takes the child's forward offset to +x and the scale doubles it: 10 + 2 = 12.
  EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5f);
  EXPECT_LT(Distance(parent.PointToLocal({12, 0, 0}), kForward), 1e-5f);

  // This would close a loop in the hierarchy.
  EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
  // Detaching keeps the world pose, so the local values take over what the parent contributed.
  child.SetParent(nullptr);
  EXPECT_LT(Distance(child.LocalPosition(), {12, 0, 0}), 1e-5f);
  EXPECT_LT(Distance(child.Forward(), kRight), 1e-5f);
  EXPECT_EQ(child.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace Velmora
