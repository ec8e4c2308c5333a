/*
 * Checks scenery components against a clock that the tests drive: the sun's angle, the day and
 * night cycle, shared camera settings, a timer that switches its object off, and the pool of
 * trees. Some changes must show at once and others only after a frame, so where RunFrames stands
 * between a call and its check is part of the test.
 */
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/render.h"
#include "engine/render/render_system.h"
#include "settings/graphics/camera_settings.h"
#include "support/scene_test.h"
#include "world/earlier_world_records.h"
#include "world/scenery/day_night_cycle.h"
#include "world/scenery/small_components.h"

namespace Velmora {
namespace {

TEST(DayNightTime, ADayLastsTwentyFourMinutes) {
  struct Case {
    DayNightTimeSettings settings;
    int utcMinutes;
    float angle;
  };
  // With the default settings midnight is 270 degrees and each minute adds 15, so minute 9 gives
  // 270 + 135 = 405, wrapped to 45. Minute 6 gives 360 and is not wrapped to 0.
  const Case cases[] = {
      {{}, 12, 90}, {{}, 0, 270}, {{}, 6, 360}, {{}, 18, 180}, {{}, 24 * 7 + 9, 45}, {{60, 20, 8}, 14, 270},
  };
  for (const Case& c : cases) {
    // The 20,000 whole days change nothing, since a real day holds exactly 60 cycles of 24
    // minutes.
    const DrivenClock clock(UtcTime(std::chrono::days(20'000) + std::chrono::minutes(c.utcMinutes)));
    DayNightTime time(c.settings);
    time.Tick();
    EXPECT_FLOAT_EQ(time.CalculateSunAngle(), c.angle) << c.utcMinutes;
  }
}

class Scenery : public SceneTest {
 public:
  RenderSystem render{{.display = Display::Headless}};
};

TEST_F(Scenery, TheCycleFollowsItsModeAndForcedDaylightSparesOnlyTheLight) {
  Object& sun = Object::Create("Sun");
  // Switched off until the fields below are filled in, so that the cycle does not start on empty
  // ones.
  sun.SetActive(false);
  Light& light = sun.Add<Light>(Light::Kind::Sun);
  auto& cycle = sun.Add<DayNightCycle>();
  cycle._light = light;
  // Gives 0.5 at 0, halfway along, which is the light that Night mode shows below.
  cycle._lightIntensityCurve = Curve::Linear({{-1, 0}, {1, 1}});
  cycle._skyboxMaterial = Environment::MakeSky();
  cycle._skyboxBlendPropertyName = Environment::kNightProperty;
  sun.SetActive(true);
  const auto look = [&] { return Vec2(Render::GetEnvironment().Night(), light.intensity); };

  // The driven clock starts at the game's midnight.
  RunFrames();
  EXPECT_NEAR(look().x, 1, 1e-3f);
  clock.Advance(12 * 60);
  cycle.SetMode(DayNightCycleMode::Night);
  RunFrames();
  EXPECT_EQ(look(), Vec2(1, 0.5f));
  // No frame runs before the check: the light goes to full at once, while the sky stays at night.
  cycle.SetForceDayLight(true);
  EXPECT_EQ(look(), Vec2(1, 1));
  cycle.SetMode(DayNightCycleMode::Auto);
  EXPECT_EQ(look().x, 1);
  RunFrames();
  EXPECT_NEAR(look().x, 0, 1e-3f);
  EXPECT_EQ(cycle._skyboxMaterial->GetFloat(Environment::kNightProperty), 0) << "the original is left alone";
}

TEST_F(Scenery, ACameraTakesTheSharedValuesOnlyWhenTheyChange) {
  Camera& camera = Object::Create("Camera").Add<Camera>();
  camera.farClipPlane = 50;
  camera.GetObject().Add<CameraSettings>(camera);
  CameraSettings::DepthEnabled = true;
  RunFrames();
  EXPECT_EQ(camera.farClipPlane, 50);
  EXPECT_TRUE(camera.depthTexture);

  // The 1.5 is a factor, not metres, and it does not scale the camera's own 50, which would give
  // 75.
  CameraSettings::SetFarClipPlane(1.5f);
  CameraSettings::ForceDisableDepth = true;
  RunFrames();
  EXPECT_EQ(camera.farClipPlane, 300);
  EXPECT_FALSE(camera.depthTexture);
}

TEST_F(Scenery, ATimerSwitchesItsObjectOffEachTime) {
  Object& notice = Object::Create("Notice");
  auto& timer = notice.Add<TimerOffObject>(1);
  for (int round = 0; round < 2; ++round) {
    notice.SetActive(true);
    RunFor(0.9);
    EXPECT_TRUE(notice.IsActive());
    RunFor(0.2);
    EXPECT_FALSE(notice.IsActive());
  }
  notice.SetActive(true);
  // Switching off the timer itself also switches its object off, at once and without waiting for
  // the second to pass.
  timer.SetEnabled(false);
  EXPECT_FALSE(notice.IsActive());
}

TEST_F(Scenery, AParkedTreeIsUsedAgain) {
  Trees trees{.treeColliders = {Object::CreateTemplate("Pine")}, .poolInstances = {{}}, .poolInstancesIsActive = {{}}};
  const Object& first = trees.getPoolTree(0, {}, 0, Vec3(1), nullptr, {});
  trees.removePoolTree(trees.poolInstancesIsActive[0].at(0), 0);
  EXPECT_FALSE(first.IsActive());
  // The parked tree comes back at its new place. It is then in use again, so the next call must
  // make another and leave this one at x = 4.
  EXPECT_EQ(&trees.getPoolTree(0, {4, 0, 0}, 90, Vec3(1), nullptr, {}), &first);
  EXPECT_NE(&trees.getPoolTree(0, {}, 0, Vec3(1), nullptr, {}), &first);
  EXPECT_EQ(first.Position().x, 4);
}

}  // namespace
}  // namespace Velmora
