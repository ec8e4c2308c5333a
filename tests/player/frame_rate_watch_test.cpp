#include "player/frame_rate_watch.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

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

// A machine on which each level has its own frame rate: Normal is just too slow, Medium just fast enough.
TEST_F(FrameRateWatchTest, TheAutomaticLevelSettlesBetweenALevelTooSlowAndOneFastEnough) {
  struct Case {
    const char* what;
    int start;
    bool aimsAt60;
    std::array<int, 6> framesPerWindow;  // in a window of 2 s, at levels 0 to 5
    int settlesAt;
  };
  const Case cases[] = {
      {"30 a second wanted, Normal at 23, Medium at 27", 3, false, {80, 80, 70, 60, 54, 46}, 4},
      {"30 a second wanted, Medium at 24, Low at 28, from Normal", 5, false, {80, 80, 70, 56, 48, 40}, 3},
      {"60 a second wanted, Normal at 44, Medium at 52", 4, true, {140, 130, 120, 110, 104, 88}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameRateWatch fresh;
    std::swap(watch, fresh);
    int level = c.start, changes = 0;
    std::vector<int> levels;
    // Ten minutes of play, judged after every window as the player does every frame.
    for (int window = 0; window < 300; ++window) {
      Play(1, c.framesPerWindow[level]);
      if (const int step = watch.AdviseGraphics(level, c.aimsAt60)) {
        level += step;
        ++changes;
        levels.push_back(level);
      }
    }
    EXPECT_EQ(level, c.settlesAt) << testing::PrintToString(levels);
    EXPECT_LE(changes, 4) << testing::PrintToString(levels);
  }
}

// A machine whose load comes and goes, as when other programs build beside the game: each window's frame rate is a
// level's own give or take a fifth, and now and then a window of half of it. The level may step down as far as it
// must, but a level that a raise led to and that then proved too slow is never tried again.
TEST_F(FrameRateWatchTest, UnderAVaryingLoadTheLevelStopsSwingingWithinFiveMinutes) {
  constexpr std::array<int, 6> kFramesPerWindow = {150, 120, 100, 84, 70, 56};  // at 60 a second wanted
  std::mt19937 random(7);
  std::uniform_real_distribution<float> share(0.8f, 1.2f);
  for (int run = 0; run < 20; ++run) {
    SCOPED_TRACE(run);
    FrameRateWatch fresh;
    std::swap(watch, fresh);
    int level = 5, lastChange = 0;
    std::vector<int> levels;
    for (int window = 0; window < 300; ++window) {
      const float load = random() % 10 == 0 ? 0.5f : share(random);
      Play(1, static_cast<int>(kFramesPerWindow[level] * load));
      if (const int step = watch.AdviseGraphics(level, true)) {
        level += step;
        lastChange = window;
        levels.push_back(level);
      }
    }
    EXPECT_LT(lastChange, 150) << "windows of 2 s; levels " << testing::PrintToString(levels);
    EXPECT_LE(levels.size(), 12u) << testing::PrintToString(levels);
  }
}

}  // namespace
}  // namespace Velmora
