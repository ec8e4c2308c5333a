/*
 * Creates the streamed world and sorts the listed sites into teleport points, zones without cars
 * and rescue zones. The loader gets its paths and names before the World that takes it is made.
 * The wreck has a loader of its own and stands outside the world's root.
 */
#include "engine/services/catalogue.h"
#include "platform/app_settings.h"
#include "player/player.h"
#include "world/world.h"
#include "world/world_loader.h"
#include "world/world_object_loader.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

// The size is carried by the scale alone: a diameter of 40 gives a scale of 40 on each axis,
// reaching 20 from the centre.
Object& AddZone(Object& parent, const WorldSites::Place& place, float diameter) {
  Object& zone = parent.CreateChild(place.id, place.position);
  zone.SetLocalScale(Vec3(diameter));
  return zone;
}

void AddWreck() {
  Object& site = Object::Create("Wreck");
  // The sites must contain an entry named islet, as its position is read straight from the result.
  site.SetPosition(WorldSites::Get().Find("islet").position);
  auto& loader = site.Add<WorldObjectLoader>();
  loader._name = "Worlds/Objects/Wreck";
  loader._drawDistance = World::StartDrawDistance;

  loader._unloadInInterior = true;
  loader._parent = site.CreateChild("Holder");
}

}  // namespace

// The streamed world, its zones and its teleport points.
void BuildWorld(Player& player) {
  Object& root = Object::Create("World");
  const AppSettings& settings = AppSettings::Get();
  WorldLoader& loader = root.CreateChild("WorldLoader").Add<WorldLoader>();
  loader._worldCatalogPath = settings.contentUrl;
  loader._worldCatalogPathQA = settings.testContentUrl;
  loader._worldCatalogName = Catalogue::kFileName;
  loader._worldName = WorldData::kStarterWorld;
  World& world = root.Add<World>(player, loader, root);
  player.world = world;
  AddWreck();

  world.zoneNoSpawnCars_root = Object::Create("ZonesWithoutCars");
  Object& rescueZones = root.CreateChild("RescueZones");
  // The three tests are independent, so one place can serve several purposes: with teleport set,
  // noCars at 50 and rescue at 0 it yields a teleport point and a zone without cars. A size of
  // zero means no zone.
  for (const WorldSites::Place& place : WorldSites::Get().places) {
    // Raised by half a unit so that whoever arrives starts above the ground and not in it.
    if (place.teleport) world.positionsTeleport.push_back(place.position + kUp * 0.5f);
    if (place.noCars > 0) world.zoneNoSpawnCars.emplace_back(AddZone(*world.zoneNoSpawnCars_root, place, place.noCars));
    if (place.rescue > 0) player.islandDesertSOS.emplace_back(AddZone(rescueZones, place, place.rescue));
  }
}

}  // namespace Velmora
