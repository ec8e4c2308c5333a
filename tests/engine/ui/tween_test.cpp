/*
 * Steps time with RunFor and compares positions, opacity and callbacks with worked values, for
 * tweens whose object is hidden or destroyed and for tweens killed or completed early.
 */
#include "engine/ui/tween.h"

#include "support/ui_test.h"

namespace Velmora {
namespace {

using Tweens = UiTest;

TEST_F(Tweens, FinishOnHiddenObjectsButNotOnDestroyedOnesOrOnceKilled) {
  Object& hidden = Object::Create("Hidden");
  Object& doomed = Object::Create("Doomed");
  Object& stopped = Object::Create("Stopped");
  hidden.SetActive(false);
  int completed = 0;
  const auto start = [&](Object& object) { return Tween::MoveLocalY(object, 8, 1).OnComplete([&] { ++completed; }); };
  start(hidden);
  const Tween lost = start(doomed);
  const Tween killed = start(stopped).SetEase(Ease::Linear);

  RunFor(0.5);
  // The default ease has covered 6 of the 8 by half time, while the linear tween is at 4, where
  // Kill leaves it.
  EXPECT_NEAR(hidden.LocalPosition().y, 6, 1e-3);
  killed.Kill();
  DestroyNow(doomed);
  EXPECT_FALSE(lost.IsActive());
  RunFor(1);
  EXPECT_EQ(hidden.LocalPosition().y, 8);
  EXPECT_NEAR(stopped.LocalPosition().y, 4, 1e-3);
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, EachStepOfASequenceStartsFromWhereTheLastEnded) {
  const ui::Node toast = ui::Stack(screen);
  std::string calls;
  const Tween sequence = Tween::Sequence(*toast)
                             .Append(Tween::Move(*toast, {0, 100}, 1))
                             .AppendCall([&] { calls += "top "; })
                             .Append(Tween::Move(*toast, {0, 0}, 1).SetEase(Ease::Linear))
                             .Insert(1.5f, Tween::Fade(*toast, 0, 1).SetEase(Ease::Linear))
                             .OnComplete([&] { calls += "end"; });
  RunFor(1.8);
  // At 1.8 s the linear move back is 0.8 through, so y is 100 - 80 = 20. It starts from the 100
  // that the first move reached. The fade began at 1.5 s and is 0.3 through.
  EXPECT_NEAR(toast->Position().y, 20, 0.01);
  EXPECT_NEAR(toast->Opacity(), 0.7, 0.01);
  sequence.Complete();
  RunFor(1);
  EXPECT_EQ(toast->Opacity(), 0);
  EXPECT_EQ(calls, "top end");
}

}  // namespace
}  // namespace Velmora
