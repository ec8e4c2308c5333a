/*
 * Lights the world, lays its water and ties the water to the graphics setting. A single sun object
 * carries both the light and the cycle that drives it, and the sea is one object with four
 * surfaces of different detail beneath it. Both are handed to the player, whose SetWater runs once
 * at the end of the build and again on each change of graphics.
 */
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/render/water_surface.h"
#include "player/layers.h"
#include "player/player.h"
#include "settings/game_settings.h"
#include "settings/graphics/bundle_material_loader.h"
#include "world/scenery/day_night_cycle.h"
#include "world/world.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

constexpr float kSeaLevel = 150;

void BuildSky(Player& player) {
  Object& sun = Object::Create("Sun");
  sun.SetEuler(WorldSites::Get().sunEuler);

  auto& cycle = sun.Add<DayNightCycle>();
  cycle._light = sun.Add<Light>(Light::Kind::Sun);
  cycle._sunColor = {1, 0.94f, 0.81f};
  cycle._moonColor = {0.62f, 0.70f, 0.95f};
  cycle._moonIntensity = 0.54f;
  // Dusk lingers after the sun has set, which makes the night the shorter half.
  cycle._lightIntensityCurve = Curve::Linear({{-0.1f, 0}, {0.2f, 0.45f}, {0.32f, 0.55f}, {0.6f, 1}});
  cycle._skyboxMaterial = Environment::MakeSky();
  cycle._skyboxBlendPropertyName = Environment::kNightProperty;
  player._dayNightCycle = cycle;
}

void BuildSea(Player& player) {
  Object& sea = Object::Create("Water");
  sea.SetLayer(Layers::kWater);
  sea.SetPosition({0, kSeaLevel, 0});
  player.water = sea;

  using enum WaterSurface::Detail;
  // The order here is the order of player.waters, so Still is at index 0 and Surf at 3.
  for (const auto detail : {Still, Ripples, Glitter, Surf}) {
    player.waters.emplace_back(sea.CreateChild("Surface").Add<WaterSurface>(detail).GetObject());
  }
}

}  // namespace

// The sky, the sea and the graphics preset. Needs the world.
void BuildScenery(Player& player) {
  BuildSky(player);
  BuildSea(player);
  Object::Create("Materials").Add<BundleMaterialLoader>(Texture::BuiltIn("pictures/reflection.svg"));

  GameSettings::Instance().OnGraphicChanged.Subscribe(&player, [&player] { player.SetWater(); });
  // The event reports later changes only, so the saved preset is applied by hand. This has to
  // follow BuildSea, which fills the list of surfaces.
  player.SetWater();
}

}  // namespace Velmora
