// The graphics presets, and materials that arrive by address.

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "player/on_foot/character_camera.h"
#include "player/player.h"
#include "startup/graphics/load_materials_from_bundle.h"
#include "startup/scenery/day_night_cycle.h"
#include "startup/settings/game_settings.h"
#include "startup/world/world.h"
#include "support/journey.h"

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

// While the loading screen is up, every shader variant that the street needs is built, so that looking round it, then
// as the hour turns from day to night or from night to day, builds none.
TEST_P(ShadersOfTheStreet, AreAllBuiltWhileLoading) {
  const auto [preset, time] = GetParam();
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // Windowed, so that every frame is drawn as in the game, the loading frames among them.
  // A small window: the variants do not depend on its size.
  Journey game({.size = {640, 360}, .windowed = true, .prepare = [preset, time] {
                  GameSettings::Instance().SetAutoGraphic(false);
                  GameSettings::Instance().SetGraphic(preset);
                  GameSettings::Instance().SetDayNightMode(time);
                }});
  const int loaded = Render::ShaderCount();
  EXPECT_GT(loaded, 0);
  CharacterCamera& camera = *game.GetPlayer().characterCamera;
  const auto lookRound = [&] {
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
      camera.mouseX = yaw;
      game.RunFor(0.5);
    }
  };
  lookRound();
  EXPECT_EQ(Render::ShaderCount(), loaded) << "looking round";
  game.GetPlayer()._dayNightCycle->SetMode(time == DayNightCycleMode::Day ? DayNightCycleMode::Night
                                                                          : DayNightCycleMode::Day);
  game.RunFor(1);
  lookRound();
  EXPECT_EQ(Render::ShaderCount(), loaded) << "after the hour turned";
}

INSTANTIATE_TEST_SUITE_P(EachPresetByDayAndNight, ShadersOfTheStreet,
                         testing::Combine(testing::Values(GraphicType::Worst, GraphicType::Low, GraphicType::Normal,
                                                          GraphicType::Maximum),
                                          testing::Values(DayNightCycleMode::Day, DayNightCycleMode::Night)),
                         [](const auto& info) {
                           return fmt::format("Preset{}{}", static_cast<int>(std::get<0>(info.param)),
                                              std::get<1>(info.param) == DayNightCycleMode::Day ? "Day" : "Night");
                         });

}  // namespace
}  // namespace Velmora
