#include "engine/scene/loop.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/ref.h"

namespace Velmora {
namespace {

// Stands for what the window's owner does at the process's end when the display is gone: it never finishes.
struct WaitsOnDeadDisplay {
  ~WaitsOnDeadDisplay() { std::abort(); }
};

void EndTheProcessInMidFrame() {
  static WaitsOnDeadDisplay owner;
  Loop loop;
  Tracked listener;
  // Xlib calls exit(1) from inside the frame when the display's connection breaks.
  Loop::On(Phase::Input).Subscribe(&listener, [] { std::exit(EXIT_FAILURE); });
  loop.Run();
}

TEST(LoopTest, AProcessEndedInMidFrameEndsAtOnceWithoutTakingTheGameDown) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EndTheProcessInMidFrame(), testing::ExitedWithCode(EXIT_FAILURE), "");
}

}  // namespace
}  // namespace Velmora
