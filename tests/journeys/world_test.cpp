/*
 * Runs whole journeys through the streamed island: loading with broken or altered content, then
 * checks of the ground, zones, lighthouse, wreck and roads once the player has arrived. Places and
 * the plan are in world coordinates, while physics and objects use local ones that change as the
 * origin shifts, so positions are converted before they are compared. Most checks cast a ray down
 * from a known height and expect the hit at that same distance. Tests that spoil content start
 * with waitForPlayer off, so the damage is in place before they wait for the arrival.
 */
#include "world/world.h"

#include <nlohmann/json.hpp>

#include "characters/on_foot/character_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/services/content.h"
#include "plan/world_plan.h"
#include "player/layers.h"
#include "player/player.h"
#include "settings/game_settings.h"
#include "support/journey.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

constexpr Vec3 kStart(-2100, 175.25f, 6870);

// The first thing below a point in the sky above a world position.
RaycastHit Below(Journey& game, Vec3 world, float height = 3) {
  // The ray starts `height` above the point, so ground at exactly the point's height gives a hit
  // distance equal to `height`. Anything standing higher makes the distance shorter.
  return Physics::Raycast(game.GetPlayer().ToLocal(world) + kUp * height, kDown, 100, Layers::kSceneryMask).value();
}

// The ASSERT macros leave only this helper, not the test that calls it, so callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop at the first bad point.
void ExpectRoadAt(Journey& game, Vec3 world) {
  const RaycastHit hit = Below(game, world);
  ASSERT_NEAR(hit.distance, 3, 0.04) << hit.collider->GetObject().Path() << " at " << world.x << ", " << world.z;
  ASSERT_EQ(hit.collider->GetObject().Layer(), Layers::kRoad);
  ASSERT_EQ(hit.material->name, GroundMaterials::kAsphalt);
}

TEST(StreamedWorld, ABrokenAddressNearbyIsLoggedAndThePlayerStillArrives) {
  Journey game({.waitForPlayer = false});
  game.BreakContent("Scenery_-8_26");
  game.ExpectError("Worlds/Island/Scenery_-8_26");
  game.WaitForPlayer();
  EXPECT_TRUE(World::IsInitialized);
  EXPECT_TRUE(World::Instance()->AllObjectsSpawned());
  game.RunFor(1);
  EXPECT_LT(Distance(game.Position(), kStart), 0.3);
}

TEST(StreamedWorld, AFailedCatalogueOrDataAssetRestartsTheGame) {
  Journey game({.waitForPlayer = false});
  game.BreakContent("catalogue.json");
  game.ExpectError("Failed to load world catalog: http");
  game.WaitForText(Translate("Menu/Reconnection"));
  EXPECT_FALSE(World::IsInitialized);
  game.TakeErrors();

  game.BreakContent("Island.bytes");
  game.ExpectError("The world data is malformed", 60);
  game.WaitForText(Translate("Menu/Reconnection"));
  // Neither failure may get as far as telling the server that the player has loaded.
  EXPECT_EQ(game.Sent().Count(ServerAction::OnPlayerLoad), 0);

  game.BreakContent("");
  game.WaitForPlayer();
  game.RunFor(1);
  EXPECT_LT(Distance(game.Position(), kStart), 0.3);
}

TEST(StreamedWorld, AMalformedCatalogueEntryIsLeftOutAndThePlayerStillArrives) {
  static constexpr const char* kSpoilt = "Worlds/Island/Scenery_-10_20";
  Journey game({.waitForPlayer = false});
  // The text stays valid JSON and only one path has the wrong type, so the fault lies in the entry
  // and not in the catalogue. at() throws if the entry is absent, which keeps the test from
  // spoiling a name that does not exist.
  game.ChangeContent("catalogue.json", [](std::string text) {
    nlohmann::json catalogue = nlohmann::json::parse(text);
    catalogue.at("entries").at(kSpoilt)["path"] = 5;
    return catalogue.dump();
  });
  game.ExpectError(fmt::format("The catalogue entry \"{}\" is malformed", kSpoilt));
  game.WaitForPlayer();
  EXPECT_FALSE(Content::Has(kSpoilt));
  EXPECT_TRUE(Content::Has("Worlds/Island/Scenery_-10_21"));
  game.RunFor(1);
  EXPECT_LT(Distance(game.Position(), kStart), 0.3);
}

TEST(StreamedWorld, EveryPlaceHasGroundAtItsHeightAndZonesFollowTheOrigin) {
  Journey game;
  for (const WorldSites::Place& place : WorldSites::Get().places) {
    // Plots and farms are skipped unless they can be teleported to.
    if (!place.teleport && (place.id.starts_with("plot") || place.id.starts_with("farm"))) continue;
    SCOPED_TRACE(place.id);
    game.JumpTo(place.position + kUp * 0.3f);
    const RaycastHit hit = Below(game, place.position, 2);
    EXPECT_NEAR(hit.distance, 2, 0.2);
    EXPECT_TRUE(MaskOf(hit.collider->GetObject().Layer()) & Layers::kGroundMask);
    // The zone check takes a local position, so it must be converted after the jump, when the
    // origin may have moved.
    EXPECT_EQ(World::Instance()->CheckInZoneNoSpawnCars(game.GetPlayer().ToLocal(place.position)), place.noCars > 0);
    if (place.id == "beach") {
      EXPECT_EQ(hit.material->name, GroundMaterials::kSand);
    }
    game.RunFor(0.5);
    if (!place.id.starts_with("plot")) game.Shot("place_" + place.id);
  }
}

// Someone at the lighthouse stands on the quay before its door, seen from behind, and walking on meets its wall.
TEST(StreamedWorld, TheLighthouseStandsBeforeItsPointAndIsSolid) {
  const WorldSites::Place& lighthouse = WorldSites::Get().Find("lighthouse");
  Journey game({.prepare = [] { GameSettings::Instance().SetDayNightMode(DayNightCycleMode::Day); }});
  game.JumpTo(lighthouse.position + kUp * 0.3f);
  CharacterCamera& camera = *game.GetPlayer().characterCamera;
  camera.mouseX = lighthouse.heading + 180;
  game.RunFor(1);
  const Vec3 eye = camera.GetObject().Position();
  const Vec3 chest = game.GetPlayer().transform_PlayerController->Position() + kUp * 1.2f;
  // The ray is exactly as long as the gap from chest to eye, so scenery behind the camera cannot
  // count as a hit.
  EXPECT_FALSE(Physics::Raycast(chest, Normalized(eye - chest), Distance(eye, chest), Layers::kSceneryMask))
      << "nothing stands between the player and the camera";
  game.Shot("lighthouse_door");

  game.Hold(Key::W, 4);
  const float walked = Distance(Horizontal(game.Position()), Horizontal(lighthouse.position));
  // The lower bound shows that the player could walk at all, the upper one that something solid
  // ended the walk.
  EXPECT_GT(walked, 4);
  EXPECT_LT(walked, 5.6f) << "stopped by the porch";
}

TEST(StreamedWorld, ASingleObjectComesAndGoesWithThePlayerAcrossOriginShifts) {
  const Vec3 islet = WorldSites::Get().Find("islet").position;
  Journey game;
  const std::vector<Object*> roots = Scenes::AllRoots();
  const Object& holder = *(*std::ranges::find(roots, "Wreck", &Object::Name))->Find("Holder");
  EXPECT_TRUE(holder.Children().empty());

  game.JumpTo(islet + kUp);
  game.WaitUntil("the wreck", [&] { return !holder.Children().empty(); });
  // The wreck's local position depends on the current origin, so it is turned back into a world
  // position before it is compared with the islet.
  EXPECT_LT(Distance(game.GetPlayer().ToWorld(holder.Children()[0]->Position()), islet), 0.01);

  game.JumpTo(kStart);
  game.WaitUntil("the wreck to go", [&] { return holder.Children().empty(); });
}

TEST(StreamedWorld, NothingPokesThroughOrStandsOnAnyRoad) {
  constexpr size_t kSectionsPerStop = 60;
  const auto& plan = Plan::WorldPlan::Starter();
  Journey game;
  for (const Plan::Road& road : plan.roads.Roads()) {
    const float edge = ProfileOf(road.kind).halfWidth - 0.3f;
    for (size_t i = 0; i < road.sections.size(); ++i) {
      // Sampling at 0.4 of the way to the next section tests the surface between sections, not
      // just the planned points.
      const Plan::RoadSection section = road.SectionAt((static_cast<float>(i) + 0.4f) * road.spacing);
      // The scenery streams around the player, so the player moves along once the sample is over
      // 190 m away. The jump goes 30 sections ahead, held to the last one: with 100 sections, i =
      // 80 lands on 99.
      if (Distance(game.Position(), section.centre) > 190) {
        game.JumpTo(road.sections[std::min(i + kSectionsPerStop / 2, road.sections.size() - 1)].At(0, 0.3f));
      }
      for (const float offset : {-edge, -edge / 2, 0.1f, edge / 2, edge}) {
        ASSERT_NO_FATAL_FAILURE(ExpectRoadAt(game, section.At(offset)));
      }
      if (i > 0) continue;
      ASSERT_NO_FATAL_FAILURE(ExpectRoadAt(game, plan.roads.Junctions()[road.from].position + Vec3(-0.5f, 0, 0.2f)));
    }
  }
}

}  // namespace
}  // namespace Velmora
