#include "protocol/network.h"

#include "engine/scene/object.h"
#include "support/scene_test.h"

namespace Velmora {
namespace {

// The component stays switched off, so that it neither wakes nor connects: only its clocks are tried.
class NetworkClockTest : public SceneTest {
 public:
  NetworkClockTest() {
    Object& core = Object::Create("Core");
    core.SetActive(false);
    network = core.Add<Network>();
  }

  // One round of the clock synchronisation that takes `roundTrip` seconds, answered with the server's clock.
  void Echo(double roundTrip, int64_t serverMilliseconds) {
    const double sent = network->getGameTime();
    clock.Advance(roundTrip);
    network->OnClockEcho(sent, serverMilliseconds);
  }

  Ref<Network> network;
};

TEST_F(NetworkClockTest, GameTimeFollowsTheFrameClockAndIsPulledUpToTheRealOne) {
  RunFrames(10);
  EXPECT_NEAR(network->getGameTime(), Time::Real(), 1e-9);
  RunFrames(1, 2);  // The frame clock takes only the longest frame of that.
  EXPECT_LT(Time::Now(), Time::Real() - 1);
  EXPECT_NEAR(network->getGameTime(), Time::Real(), 1e-9);
  clock.Advance(0.04);
  EXPECT_NEAR(network->getGameTime(), Time::Real() - 0.04, 1e-9) << "a lag within 0.05 s is kept";
}

// Game time runs ahead of the frame clock here, so only a comparison in game time on both sides finds the
// quickest round.
TEST_F(NetworkClockTest, TheQuickestRoundSetsTheOffset) {
  RunFrames(1, 2);
  network->getGameTime();
  Echo(0.30, 1'000);
  Echo(0.10, 2'000);
  const double expected = network->getGameTime() - (2 + 0.10 / 3);
  Echo(0.20, 3'000);
  Echo(0.40, 4'000);
  EXPECT_NEAR(network->currentServerTimeTemp, expected, 1e-9);
}

}  // namespace
}  // namespace Velmora
