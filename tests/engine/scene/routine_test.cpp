/*
 * Checks when coroutines on a component resume, and what stops them. Routines leave marks of the
 * form "what@frame", so a single string proves both the order and the exact frame of each step.
 */
#include "engine/core/operation.h"
#include "engine/scene/probe.h"

namespace Velmora {
namespace {

class RoutineTest : public SceneTest {
 public:
  Task<int> Answer(bool fail) {
    co_await NextFrame();
    if (fail) throw std::runtime_error("refused");
    co_return 42;
  }

  Routine EveryWait() {
    Mark("begin");
    co_await EndOfFrame();
    Mark("end");
    co_await NextFixedStep();
    Mark(Time::InFixedStep() ? "step" : "?");
    co_await Seconds(0.1f);
    Mark("seconds");
    co_await Until([] { return true; });
    Mark(std::to_string(co_await Answer(false)));
    co_await While([] { return Time::FrameCount() < 10; });
    Mark("while");
  }

  Routine HideSelf() {
    // Lives in the coroutine's own frame, so the weak copy expires exactly when that frame is
    // destroyed.
    const auto alive = std::make_shared<int>();
    local = alive;
    co_await NextFrame();
    probe.GetObject().SetActive(false);
    Mark("finished the step");
    co_await NextFrame();
    Mark("went on");
  }

  Routine Fail() {
    try {
      co_await Answer(true);
    } catch (const std::runtime_error&) {
      Mark("caught");
    }
    co_await Answer(true);
    Mark("went on");
  }

  Routine Await(Operation<int> operation) {
    co_await operation;
    Mark(operation.Succeeded() ? std::to_string(operation.Value()) : operation.Error());
  }

  void Mark(const std::string& what) { marks += fmt::format("{}@{} ", what, Time::FrameCount()); }

  Probe& probe = Object::Create("owner").Add<Probe>();
  std::string marks;
  std::weak_ptr<int> local;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
  const RoutineHandle handle = probe.StartRoutine(EveryWait());
  // Disabling the component leaves its routines running, unlike hiding the object.
  probe.SetEnabled(false);
  RunFrames(12);
  // The 0.1 s wait takes five frames of 0.02 s, from 2 to 7. Until is true at once and costs no
  // frame, while the answer takes one.
  EXPECT_EQ(marks, "begin@0 end@1 step@2 seconds@7 42@8 while@10 ");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OneThatHidesItsObjectFinishesTheStepAndNeverResumes) {
  probe.StartRoutine(HideSelf());
  RunFrames();
  // The routine was freed after its step, not merely paused.
  EXPECT_TRUE(local.expired());
  probe.StartRoutine(EveryWait());
  // Starting a routine on a hidden object is refused with a logged error, so nothing of it is
  // marked later.
  EXPECT_EQ(TakeErrors().size(), 1u);
  probe.GetObject().SetActive(true);
  RunFrames(3);
  EXPECT_EQ(marks, "finished the step@1 ");
}

TEST_F(RoutineTest, AnErrorReachesTheAwaiterAndThenTheLog) {
  probe.StartRoutine(Fail());
  RunFrames(4);
  EXPECT_EQ(marks, "caught@1 ");
  // The first error is caught inside the routine; the second escapes, ends it and is logged.
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"refused"});
}

TEST_F(RoutineTest, DelayedCallsOutlastHidingButNotTheirComponent) {
  probe.CallAfter(0.04, [this] { Mark("hidden"); });
  probe.CallAfter(0.04, [this] { Mark("stopped"); }).Stop();
  // Due only after the component is destroyed, so it must not run.
  probe.CallAfter(0.2, [this] { Mark("destroyed"); });
  probe.GetObject().SetActive(false);
  RunFrames(3);
  Destroy(probe);
  RunFor(1);
  EXPECT_EQ(marks, "hidden@2 ");
}

TEST_F(RoutineTest, AnOperationEndsWithItsFirstOutcome) {
  const Operation<int> completed;
  const Operation<int> cancelled;
  cancelled.WhenCancelled([this] { Mark("aborted"); });
  // The routine takes its operation by value; copies share one outcome, so completing the original
  // wakes the waiter.
  probe.StartRoutine(Await(completed));
  probe.StartRoutine(Await(cancelled));
  RunFrames();
  completed.Complete(7);
  completed.Cancel();
  cancelled.Cancel();
  cancelled.Complete(8);
  RunFrames();
  // The cancel handler runs at once in frame 1, while the waiters resume in the next frame. The
  // later Cancel and Complete(8) change nothing.
  EXPECT_EQ(marks, "aborted@1 7@2 Cancelled@2 ");
}

}  // namespace
}  // namespace Velmora
