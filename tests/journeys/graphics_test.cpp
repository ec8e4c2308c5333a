// The graphics presets, and materials that arrive by address.

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "characters/on_foot/character_camera.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "server/modules/presence.h"
#include "settings/game_settings.h"
#include "support/driver.h"
#include "support/journey.h"
#include "world/load_materials_from_bundle.h"
#include "world/scenery/day_night_cycle.h"
#include "world/world.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

TEST(Graphics, EachPresetTakesEffectAtOnce) {
  struct Case {
    GraphicType type;
    float factor, shadowDistance, renderScale;
    size_t water;
  };
  Journey game({.prepare = [] { GameSettings::Instance().SetDayNightMode(DayNightCycleMode::Day); }});
  const Player& player = game.GetPlayer();
  EXPECT_FLOAT_EQ(player.world->DrawDistance(), 225);

  for (const Case& c : {Case{GraphicType::Worst, 0.6f, 0, 0.5f, 0}, Case{GraphicType::Low, 0.9f, 0, 1, 1},
                        Case{GraphicType::Medium, 1, 10, 1, 2}, Case{GraphicType::Maximum, 3, 60, 1, 3}}) {
    GameSettings::Instance().SetGraphic(c.type);
    game.RunFor(1);
    EXPECT_FLOAT_EQ(player.world->DrawDistance(), c.factor * 250);
    EXPECT_FLOAT_EQ(player.ThirdPerson_Camera->farClipPlane, c.factor * 200);
    EXPECT_EQ(Render::Quality().shadowDistance, c.shadowDistance);
    EXPECT_EQ(Render::Quality().renderScale, c.renderScale);
    for (size_t i = 0; i < player.waters.size(); ++i) EXPECT_EQ(player.waters[i]->IsShown(), i == c.water);
    game.Shot(fmt::format("preset_{}", static_cast<int>(c.type)));
  }

  // Each step up the list draws further and finer, and shadows and water never get worse.
  std::optional<RenderQuality> last;
  float lastDistance = 0;
  for (int type = 0; type <= static_cast<int>(GraphicType::Maximum); ++type) {
    GameSettings::Instance().SetGraphic(static_cast<GraphicType>(type));
    game.RunFrames(2);
    const RenderQuality& quality = Render::Quality();
    EXPECT_GT(player.world->DrawDistance(), lastDistance) << type;
    if (last) {
      EXPECT_LE(quality.terrainPixelError, last->terrainPixelError) << type;
      EXPECT_GE(quality.terrainBaseMapDistance, last->terrainBaseMapDistance) << type;
      EXPECT_GE(quality.shadowDistance, last->shadowDistance) << type;
      EXPECT_GE(quality.shadowResolution, last->shadowResolution) << type;
    }
    last = quality;
    lastDistance = player.world->DrawDistance();
  }
}

TEST(Graphics, AMaterialIsSharedAndAMissingOneIsAskedForOnce) {
  Journey game;
  const auto ask = [](std::vector<std::string> addresses) -> LoadMaterialsFromBundle& {
    Object& object = Object::Create("Part");
    auto& loader = object.Add<LoadMaterialsFromBundle>();
    loader.isCubemap = true;
    loader.name_materials = std::move(addresses);
    loader.meshRenderers_cubemap = {object.Add<MeshRenderer>()};
    return loader;
  };
  const auto& whole = ask({"Cars/Materials/Paint"});
  const auto& broken = ask({"Cars/Materials/Missing", "Cars/Materials/Paint"});
  game.RunFor(2);

  EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cars/Materials/Missing")));
  EXPECT_TRUE(whole.isInit);
  EXPECT_FALSE(broken.isInit);
  const auto paint = whole.meshRenderers_cubemap[0]->materials.at(0);
  EXPECT_NE(paint->GetTexture("_Cube"), nullptr);
  EXPECT_EQ(broken.meshRenderers_cubemap[0]->materials.at(1), paint);
}

TEST(Graphics, AStreetViewKeepsToItsBudget) {
  Journey game({.drawn = true, .prepare = [] { GameSettings::Instance().SetDayNightMode(DayNightCycleMode::Day); }});
  CharacterCamera& camera = *game.GetPlayer().characterCamera;
  game.RunFor(2);
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    camera.mouseX = yaw;
    game.RunFor(0.5);
    Render::Capture();
    const RenderStats stats = Render::Stats();
    EXPECT_LE(stats.triangles, 50'000) << "looking at " << yaw << " degrees";
    EXPECT_LE(stats.drawCalls, 120) << "looking at " << yaw << " degrees";
  }
}

class ShadersOfTheStreet : public testing::TestWithParam<std::tuple<GraphicType, DayNightCycleMode>> {};

// A journey in a small window, so that every frame is drawn as in the game, the loading frames among them; the variants
// do not depend on the window's size.
Journey InAWindow(GraphicType preset, DayNightCycleMode time, bool isAuto = false) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  return Journey({.size = {640, 360}, .windowed = true, .prepare = [preset, time, isAuto] {
                    GameSettings::Instance().SetAutoGraphic(isAuto);
                    GameSettings::Instance().SetGraphic(preset);
                    GameSettings::Instance().SetDayNightMode(time);
                  }});
}

void LookRound(Journey& game) {
  CharacterCamera& camera = *game.GetPlayer().characterCamera;
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    camera.mouseX = yaw;
    game.RunFor(0.5);
  }
}

// The time of each frame from now on, on the machine's clock, in milliseconds.
class FrameTimes {
 public:
  explicit FrameTimes(Journey& game) {
    game.EveryFrame([this] {
      const auto now = std::chrono::steady_clock::now();
      if (_last) _times.push_back(std::chrono::duration<double, std::milli>(now - *_last).count());
      _last = now;
    });
  }

  // The longest of the first frames since the last call, and of those after them.
  std::pair<double, double> Take(size_t first) {
    const auto longest = [](auto from, auto to) { return from == to ? 0.0 : *std::max_element(from, to); };
    const auto split = _times.begin() + static_cast<std::ptrdiff_t>(std::min(first, _times.size()));
    const std::pair result(longest(_times.begin(), split), longest(split, _times.end()));
    _times.clear();
    return result;
  }

 private:
  std::optional<std::chrono::steady_clock::time_point> _last;
  std::vector<double> _times;
};

// While the loading screen is up, every shader variant that the street needs is built, so that looking round it, then
// as the hour turns from day to night or from night to day, builds none.
TEST_P(ShadersOfTheStreet, AreAllBuiltWhileLoading) {
  const auto [preset, time] = GetParam();
  Journey game = InAWindow(preset, time);
  EXPECT_GT(Render::ShaderCount(), 0);
  const int inPlay = Render::ShadersBuiltInPlay();
  LookRound(game);
  EXPECT_EQ(Render::ShadersBuiltInPlay(), inPlay) << "looking round";
  game.GetPlayer()._dayNightCycle->SetMode(time == DayNightCycleMode::Day ? DayNightCycleMode::Night
                                                                          : DayNightCycleMode::Day);
  game.RunFor(1);
  LookRound(game);
  EXPECT_EQ(Render::ShadersBuiltInPlay(), inPlay) << "after the hour turned";
}

INSTANTIATE_TEST_SUITE_P(EachPresetByDayAndNight, ShadersOfTheStreet,
                         testing::Combine(testing::Values(GraphicType::Worst, GraphicType::Low, GraphicType::Normal,
                                                          GraphicType::Maximum),
                                          testing::Values(DayNightCycleMode::Day, DayNightCycleMode::Night)),
                         [](const auto& info) {
                           return fmt::format("Preset{}{}", static_cast<int>(std::get<0>(info.param)),
                                              std::get<1>(info.param) == DayNightCycleMode::Day ? "Day" : "Night");
                         });

// A car that comes by after loading, when none stood near, has its glossy paint and glass ready.
TEST(ShadersOfTheStreet, OfACarThatComesLaterWereBuiltWhileLoading) {
  Journey game = InAWindow(GraphicType::Normal, DayNightCycleMode::Day);
  const int inPlay = Render::ShadersBuiltInPlay();
  ScriptedPlayer other = game.Join("Greta", R"({"garage": [{"model": 1}]})");
  const Vec3 parked = Server::Presence::kStartPosition + Vec3(-3, 0, 7);
  other.SpawnCar(0, parked, {0, 90, 0});
  other.EnterOwnCar();
  game.EveryFrame([&] { other.ReportCar(parked, {0, 90, 0}); });
  game.WaitUntil("the car", [&] {
    return std::ranges::any_of(game.GetPlayer().enemies->cars,
                               [](const auto& entry) { return entry.second.isInit && entry.second.isInitPosition; });
  });
  game.RunFor(2);
  LookRound(game);
  EXPECT_EQ(Render::ShadersBuiltInPlay(), inPlay);
}

// Whatever goes under the sea's level after loading, a car driven into the harbour or what streams in by the shore, has
// its variants ready, as the ground's are.
TEST(ShadersOfTheStreet, OfWhatGoesUnderTheSeaWereBuiltWhileLoading) {
  Journey game = InAWindow(GraphicType::Maximum, DayNightCycleMode::Day);
  const int inPlay = Render::ShadersBuiltInPlay();
  const Vec3 quay = WorldSites::Get().Find("pier").position + Vec3(-50, 0, 0);
  game.JumpTo(quay);
  ParkCar(game, 1, {quay.x, 149, quay.z + 8}, 270);  // in the harbour, whose water lies at 150
  game.RunFor(2);
  LookRound(game);
  EXPECT_EQ(Render::ShadersBuiltInPlay(), inPlay);
}

// A preset chosen in the settings has its variants built in the one frame after the choice, and none in play after it.
TEST(ShadersOfAPreset, ChosenLaterAreBuiltInTheFrameAfterTheChoice) {
  Journey game = InAWindow(GraphicType::Low, DayNightCycleMode::Night);
  const int inPlay = Render::ShadersBuiltInPlay();
  FrameTimes frames(game);
  for (const GraphicType preset : {GraphicType::Normal, GraphicType::Maximum, GraphicType::Worst, GraphicType::Good}) {
    const int before = Render::ShaderCount();
    frames.Take(0);
    GameSettings::Instance().SetGraphic(preset);
    LookRound(game);
    game.GetPlayer()._dayNightCycle->SetMode(DayNightCycleMode::Day);
    game.RunFor(1);
    LookRound(game);
    game.GetPlayer()._dayNightCycle->SetMode(DayNightCycleMode::Night);
    game.RunFor(1);
    const auto [first, later] = frames.Take(2);
    Log::Info(
        "Preset {}: {} more shader variants; the longest frame {:.0f} ms in the first two after the choice and "
        "{:.0f} ms in the 6 s after them",
        static_cast<int>(preset), Render::ShaderCount() - before, first, later);
    EXPECT_EQ(Render::ShadersBuiltInPlay(), inPlay) << "on preset " << static_cast<int>(preset);
  }
}

// The automatic preset, which steps up while the frames keep their beat, does the same at each step.
TEST(ShadersOfAPreset, ChosenByTheAutomaticPresetAreBuiltInTheFrameAfterEachStep) {
  Journey game = InAWindow(GraphicType::Bad, DayNightCycleMode::Day, true);
  const int inPlay = Render::ShadersBuiltInPlay();
  GameSettings& settings = GameSettings::Instance();
  game.WaitUntil(
      "the automatic preset to reach Normal", [&] { return settings.GetGraphicType() == GraphicType::Normal; }, 60);
  LookRound(game);
  EXPECT_EQ(Render::ShadersBuiltInPlay(), inPlay);
}

// A preparation spread over frames moves on in every frame, even where the frame's drawing before it took longer than
// its whole budget, as at a heavy preset on a slow machine: here every frame's budget is spent before it begins.
TEST(ShadersOfAPreset, APreparationSpreadOverFramesEndsHoweverLongTheFramesTake) {
  Journey game = InAWindow(GraphicType::Low, DayNightCycleMode::Day);
  const int before = Render::ShaderCount();
  GameSettings::Instance().SetGraphic(GraphicType::Maximum);
  Render::PrepareNextFrame(0.0);
  int frames = 0;
  game.WaitUntil(
      "the end of the preparation",
      [&] {
        ++frames;
        return !Render::IsPreparing();
      },
      20);
  EXPECT_GT(frames, 2) << "spread over frames";
  EXPECT_GT(Render::ShaderCount(), before);
  const int inPlay = Render::ShadersBuiltInPlay();
  LookRound(game);
  EXPECT_EQ(Render::ShadersBuiltInPlay(), inPlay);
}

}  // namespace
}  // namespace Velmora
