#include "player/frame_rate_watch.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

struct FrameRateWatchTest : testing::Test {
  FrameRateWatchTest() { watch.CountFrame(now); }

  // Plays whole windows and returns the last report.
  std::optional<int> Play(int windows, int framesEach) {
    std::optional<int> report;
    for (; windows > 0; --windows, now += 2) {
      for (int frame = 1; frame <= framesEach; ++frame) report = watch.CountFrame(now + 2.0 * frame / framesEach);
    }
    return report;
  }

  FrameRateWatch watch;
  double now = 0;
};

TEST_F(FrameRateWatchTest, ReportsTheMeanRoundedUpAfterTwentyWindows) {
  EXPECT_FALSE(Play(19, 59));
  EXPECT_EQ(Play(1, 62), 31);
  EXPECT_FALSE(Play(1, 60));
}

TEST_F(FrameRateWatchTest, ADropIsUndoneOnlyOnLongerEvidenceAndLevelsStayInRange) {
  Play(3, 47);
  EXPECT_EQ(watch.AdviseGraphics(3, false), -1);
  Play(8, 54);
  EXPECT_EQ(watch.AdviseGraphics(2, false), 0);
  Play(1, 54);
  EXPECT_EQ(watch.AdviseGraphics(2, false), +1);

  Play(3, 60);
  EXPECT_EQ(watch.AdviseGraphics(5, false), 0);
  Play(3, 60);
  EXPECT_EQ(watch.AdviseGraphics(1, true), 0);
  EXPECT_EQ(watch.AdviseGraphics(4, true), 0) << "the windows were used up";
  Play(3, 60);
  EXPECT_EQ(watch.AdviseGraphics(4, true), -1);
}

}  // namespace
}  // namespace Velmora
