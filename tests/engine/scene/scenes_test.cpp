/*
 * Follows scenes through loading, activation and unloading. A load is a list of steps spread over
 * frames, whose objects stay asleep until the whole scene is let in. Steps made by Adding leave
 * one tagged probe each, so the story and the tags show what woke and what stayed hidden.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/probe.h"

namespace Velmora {
namespace {

class ScenesTest : public ProbeTest {
 public:
  // A step that takes longer than a frame's share.
  std::function<void()> Adding(std::string name) {
    // Steps run in later frames, so the name is captured by value.
    return [this, name] {
      Object& object = Object::Create(name);
      object.SetTag(name);
      object.Add<Probe>();
      // Uses up the frame's share of time, which makes the load run one such step per frame.
      clock.Advance(0.01);
    };
  }
};

TEST_F(ScenesTest, ALoadSpreadsOverFramesWaitsToBeLetInAndReplacesAllButWhatIsKept) {
  const Ref<Object> old = Object::Create("old");
  const Ref<Object> oldTemplate = Object::CreateTemplate("template");
  // A child of an object that is about to go, so being kept must also save it from its parent's
  // end.
  const Ref<Object> kept = old->CreateChild("kept");
  KeepAcrossScenes(*kept);

  const SceneLoad load = Scenes::Load("Next", {Adding("a"), Adding("b")}, SceneMode::Single);
  load.AllowActivation(false);
  EXPECT_EQ(load.Progress(), 0);
  RunFrames();
  // Building counts for 0.9 of the progress: one of two steps gives 0.45. The rest comes with
  // activation.
  EXPECT_FLOAT_EQ(load.Progress(), 0.45f);
  RunFrames(5);
  EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
  EXPECT_TRUE(old && !load.IsDone() && !Object::FindWithTag("a"));

  load.AllowActivation(true);
  RunFrames();
  // Objects from different steps wake as one batch, as a single subtree would.
  EXPECT_EQ(Probe::TakeStory(), "a.wake b.wake a.enable b.enable a.start b.start a.frame b.frame");
  EXPECT_TRUE(load.IsDone() && Object::FindWithTag("a") && kept->IsShown());
  EXPECT_FALSE(old || oldTemplate);
  EXPECT_EQ(Scenes::Main().Name(), "Next");
}

TEST_F(ScenesTest, AnAdditiveSceneComesAndGoesAlone) {
  const Ref<Object> outside = Object::Create("outside");
  const SceneLoad load = Scenes::Load("Room", {Adding("a")}, SceneMode::Additive);
  RunFrames(2);
  // Made while the room is loaded, yet not part of it, so unloading must leave it alone.
  const Ref<Object> later = Object::Create("later");
  Scenes::Unload(*load.GetScene());
  RunFrames();
  EXPECT_TRUE(Probe::TakeStory().ends_with("a.disable a.destroy"));
  EXPECT_TRUE(outside && later && !load.GetScene());
}

TEST_F(ScenesTest, ALoadThatFailsOrIsOvertakenEndsWithoutWakingAnything) {
  const SceneLoad overtaken = Scenes::Load("Room", {Adding("a"), Adding("b")}, SceneMode::Additive);
  // Runs only the first of the two steps, so the next load catches this one half built.
  RunFrames();
  const auto broken = [] { throw std::runtime_error("broken"); };
  const SceneLoad failed = Scenes::Load("Next", {Adding("c"), broken}, SceneMode::Single);
  RunFrames(4);
  EXPECT_TRUE(overtaken.IsDone() && failed.IsDone());
  EXPECT_FALSE(overtaken.GetScene() || failed.GetScene());
  EXPECT_EQ(Probe::TakeStory(), "");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"broken"});
}

TEST_F(ScenesTest, ASceneBuiltAheadWaitsAsleepForItsLoadAndGoesWithAnotherScene) {
  int builds = 0;
  // The first step counts the builds. It holds the counter by reference, so the counter must
  // outlive them.
  Scenes::Register("Ahead", [this, &builds] { return SceneSteps{[&builds] { ++builds; }, Adding("a"), Adding("b")}; });
  const Ref<Object> old = Object::Create("old");
  Scenes::BuildAhead("Ahead");
  RunFrames(6);
  // The scene is ready by now, so asking again must not build it twice.
  Scenes::BuildAhead("Ahead");
  RunFrames(2);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(Probe::TakeStory(), "");
  EXPECT_TRUE(old && !Object::FindWithTag("a"));

  const SceneLoad load = Scenes::Load("Ahead");
  // All steps are done beforehand; only activation is missing.
  EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
  RunFrames();
  EXPECT_TRUE(load.IsDone() && Object::FindWithTag("a") && !old);
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(Probe::TakeStory().starts_with("a.wake b.wake"));

  Scenes::BuildAhead("Ahead");
  RunFrames();
  // Loading another scene discards the one being built ahead, before its objects ever wake.
  Scenes::Load("Other", {Adding("c")}, SceneMode::Single);
  RunFrames(4);
  EXPECT_EQ(Probe::TakeStory().find("a.wake"), std::string::npos);
  const SceneLoad again = Scenes::Load("Ahead");
  EXPECT_EQ(again.Progress(), 0);
  RunFrames(6);
  EXPECT_TRUE(again.IsDone());
  // One build for the first load, one thrown away, and one from scratch for the last load.
  EXPECT_EQ(builds, 3);
}

}  // namespace
}  // namespace Velmora
