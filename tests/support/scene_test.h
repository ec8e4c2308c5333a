#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"

namespace Velmora {

// A main loop on a driven clock, for tests of components. An error line that the test does not take fails it.
class SceneTest : public testing::Test, public Tracked {
 public:
  // Long enough for exactly one fixed step.
  static constexpr double kFrame = 0.02;

  SceneTest() {
    Log::OnEntry().Subscribe(this, [this](const LogEntry& entry) {
      if (entry.level >= LogLevel::Error) _errors.push_back(entry.message);
    });
  }

  // Scenes go here, so that systems held by a derived fixture outlive their components.
  void TearDown() override {
    loop.DestroyScenes();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
  }

  void RunFrames(int count = 1, double secondsEach = kFrame) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(secondsEach);
      loop.RunFrame();
    }
  }
  void RunFor(double seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

  // The error lines since the last call.
  std::vector<std::string> TakeErrors() {
    Log::Deliver();
    return std::exchange(_errors, {});
  }

  DrivenClock clock;
  Loop loop;

 private:
  std::vector<std::string> _errors;
};

}  // namespace Velmora
