/*
 * Plays small clips on a two-node scene and judges the animator by where the nodes end up along x.
 * A test installs a graph of layers, states and transitions, sets parameters, then lets frames
 * run, since time and transitions advance with the frames. Each clip has its own range of x, so
 * one number shows which clip plays, how far it has got and how strongly it is blended. Graphs
 * name their clips, states and masked nodes by string.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "support/scene_test.h"

namespace Velmora {
namespace {

// A clip that slides both nodes along x.
ClipData Slide(std::string name, float seconds, float from, float to) {
  ClipData clip{std::move(name)};
  // Both nodes get the same motion, so Leg and Arm can differ only through a layer's mask. The
  // numbers index the node list given to SetClips.
  for (int node : {0, 1}) {
    clip.channels.push_back(
        {node, ClipData::Channel::Target::Position, {0, seconds}, {{from, 0, 0, 0}, {to, 0, 0, 0}}});
  }
  return clip;
}

class AnimatorTest : public SceneTest {
 public:
  AnimatorTest() {
    // Slow goes from 0 to 1 in two seconds, Fast from 0 to 3 in one, and Far stays at 10 for one
    // second.
    animator.SetClips(
        AnimationSet::From({.nodes = {{.name = "Leg"}, {.name = "Arm"}},
                            .clips = {Slide("Slow", 2, 0, 1), Slide("Fast", 1, 0, 3), Slide("Far", 1, 10, 10)}}));
  }

  void Use(std::vector<AnimationLayer> layers) { animator.SetGraph(AnimationGraph::Create(std::move(layers))); }
  float X(const char* name) const { return root.Find(name)->LocalPosition().x; }

  AnimationSystem system;
  // Has to be declared before the three members below, which are made from it.
  Object& root = Object::Create("Root");
  Object& leg = root.CreateChild("Leg");
  Object& arm = root.CreateChild("Arm");
  Animator& animator = root.Add<Animator>();
};

constexpr float kClose = 0.002f;

TEST_F(AnimatorTest, WithoutAGraphTheFirstClipLoopsAndACopyMovesItsOwnObjects) {
  // 2.5 seconds of a two-second clip are 1.25 rounds: the position shows the quarter, while the
  // normalized time keeps the whole round.
  RunFor(2.5);
  EXPECT_NEAR(X("Leg"), 0.25f, kClose);
  EXPECT_NEAR(animator.NormalizedTime(), 1.25f, kClose);

  const Object& copy = Instantiate(root);
  RunFor(1);
  // The copy starts its clip from the beginning and is at half after a second, while the source
  // goes on from a quarter to three quarters.
  EXPECT_NEAR(copy.Find("Leg")->LocalPosition().x, 0.5f, kClose);
  EXPECT_NEAR(X("Leg"), 0.75f, kClose);
}

TEST_F(AnimatorTest, BlendedClipsRunInStep) {
  Use({{{{"Move", Motion::Blend("Pace", {{0, Motion::Clip("Slow")}, {2, Motion::Clip("Fast")}})}}}});
  animator.SetFloat("Pace", 1);
  RunFor(0.6);
  // Pace 1 lies midway, so the clips weigh half each and the shared length is 1.5 seconds. 0.6
  // seconds is then 0.4 of both clips: half of 0.4 plus half of 1.2 is 0.8.
  EXPECT_NEAR(animator.NormalizedTime(), 0.4f, kClose);
  EXPECT_NEAR(X("Leg"), 0.8f, kClose);

  animator.SetFloat("Pace", 99);
  // The NaN must not replace the 99, which itself counts as the top of the range. Fast then plays
  // alone and reaches 0.5 of its length, x = 1.5.
  animator.SetFloat("Pace", std::nanf(""));
  RunFor(0.1);
  EXPECT_NEAR(X("Leg"), 1.5f, kClose);
}

TEST_F(AnimatorTest, ATriggerFadesIntoAStateThatEndsByItself) {
  Use({{{{"Rest"}, {"Act", Motion::Clip("Far"), false}},
        {{{}, "Act", 0.2f, {When::Triggered("Go"), When::On("Able")}}, {{"Act"}, "Rest", 0, {When::Finished()}}}}});
  animator.SetTrigger("Go");
  RunFrames();
  animator.SetBool("Able", true);
  RunFrames();
  EXPECT_TRUE(animator.IsInState("Rest")) << "a trigger that found no transition is forgotten";

  animator.SetTrigger("Go");
  RunFor(0.1);
  EXPECT_TRUE(animator.IsInState("Act"));
  // Halfway through the 0.2 second fade, between the rest position 0 and Far's 10.
  EXPECT_NEAR(X("Leg"), 5, 0.01f);
  RunFor(1);
  EXPECT_TRUE(animator.IsInState("Rest"));
  EXPECT_EQ(X("Leg"), 0);
}

TEST_F(AnimatorTest, AnUpperLayerOverridesOnlyItsMask) {
  Use({{{{"Base", Motion::Clip("Fast")}}},
       {{{"Free"}, {"Hold", Motion::Clip("Far")}}, {{{}, "Hold", 0, {When::On("Holds")}}}, {"Arm"}}});
  RunFor(0.2);
  EXPECT_EQ(X("Arm"), X("Leg"));
  animator.SetBool("Holds", true);
  RunFor(0.2);
  EXPECT_NEAR(X("Leg"), 1.2f, kClose);
  EXPECT_EQ(X("Arm"), 10);
}

TEST_F(AnimatorTest, ASpeedParameterPlaysBackwardsAndStopsAtTheEnds) {
  Use({{{{"Roof", Motion::Clip("Slow"), false, "Speed"}}}});
  // Starts at the end so that there is something to play back: half a second of Slow in reverse
  // takes off a quarter.
  animator.SetNormalizedTime(1);
  animator.SetFloat("Speed", -1);
  RunFor(0.5);
  EXPECT_NEAR(X("Leg"), 0.75f, kClose);
  RunFor(5);
  // Without looping, time stops at 0 instead of wrapping round to the end.
  EXPECT_EQ(animator.NormalizedTime(), 0);
}

TEST_F(AnimatorTest, UnseenObjectsKeepStillAndFarOnesMoveLessOften) {
  animator.posing = Animator::Posing::WhenSeen;
  RunFor(1);
  EXPECT_EQ(X("Leg"), 0);
  animator.NoteSeen(100);
  // The clock ran on while unseen, and only the posing was skipped. Being seen poses the nodes at
  // once, with no frame in between.
  EXPECT_NEAR(X("Leg"), 0.5f, kClose);

  const auto posesIn8Frames = [&](float distance) {
    int poses = 0;
    for (int frame = 0; frame < 8; ++frame) {
      const float before = X("Leg");
      // Repeated for each frame, since the distance of the last sighting decides how often the
      // object is posed.
      animator.NoteSeen(distance);
      RunFrames();
      poses += X("Leg") != before;
    }
    return poses;
  };
  // At distance 100 one frame in four moves the nodes; at 5 they all do.
  EXPECT_EQ(posesIn8Frames(100), 2);
  EXPECT_EQ(posesIn8Frames(5), 8);
}

TEST_F(AnimatorTest, UnknownStatesAreRefused) {
  // A transition to a state that its layer lacks is refused when the graph is set up, not when the
  // transition would fire.
  EXPECT_THROW(Use({{{{"Only"}}, {{{"Only"}, "Missing"}}}}), std::invalid_argument);
  EXPECT_THROW(animator.Play("Missing"), std::invalid_argument);
}

}  // namespace
}  // namespace Velmora
