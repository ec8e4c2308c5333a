// The factories and building sites of the island, their windows, and the phone's list of factories.

#include "engine/models/model.h"
#include "jobs/catalogue/work_catalogue.h"
#include "jobs/factories/building_window.h"
#include "jobs/factories/factories_list.h"
#include "jobs/factories/factory_add_resi_window.h"
#include "jobs/factories/factory_sites.h"
#include "jobs/factories/factory_window.h"
#include "jobs/factories/resource_dialog.h"
#include "jobs/player_works.h"
#include "jobs/work.h"
#include "jobs/work_objects.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

// In the site's frame (x right, z ahead, towards the road), metres. The site's own zone, where the action button
// offers its window, is at its origin; the works stand behind it and the building place before it.
constexpr Vec3 kWorksAt(0, 0, -11);
constexpr Vec3 kBuildingPlaceAt(0, 0, 7.5f);
constexpr float kBuildingPlaceRadius = 1.6f;
constexpr Color kBuildingColor = Color::Hex(0xffb020);

bool IsFactorySite(const WorkSite& site) {
  return site.isBuild && site.professionId >= kFactoriesListFirstProfession &&
         site.professionId < kFactoriesListFirstProfession + kFactoriesListCount;
}

std::string ModelOf(const WorkSite& site) { return "models/jobs/" + site.title + ".glb"; }

void BuildSite(Object& root, const WorkSite& site) {
  Object& object = root.CreateChild("Site" + std::to_string(site.id), site.position);
  object.SetEuler({0, site.heading, 0});
  auto& look = object.Add<FactorySite>();
  look.siteId = site.id;

  Object& works = object.CreateChild("Works", kWorksAt);
  Model::BuiltIn(ModelOf(site))->Instantiate({&works});
  works.SetActive(false);
  look.builtLook = works;
  Object& scaffold = object.CreateChild("BuildingSite", kWorksAt);
  Model::BuiltIn("models/jobs/BuildingSite.glb")->Instantiate({&scaffold});
  look.scaffold = scaffold;

  Object& place = object.CreateChild("BuildingPlace", kBuildingPlaceAt);
  MakeZone(place, kBuildingPlaceRadius, kBuildingColor);
  place.Add<Waypoint>().isBuilding = true;
  Object& sign = place.CreateChild("Sign", {0, 0, -kBuildingPlaceRadius - 0.4f});
  Model::BuiltIn("models/jobs/BuildingSign.glb")->Instantiate({&sign});
  look.buildingPlace = place;
}

}  // namespace

// After the jobs, whose sites these dress and whose action button opens their windows.
void BuildFactories(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  FactoryWindow& factoryWindow = FactoryWindow::Build(player);
  playerUI.AddScreen(factoryWindow);
  player.Register(factoryWindow);
  BuildingConstructionWindow& buildingWindow = BuildingConstructionWindow::Build(player);
  playerUI.AddScreen(buildingWindow);
  player.Register(buildingWindow);

  PlayerWorks& works = *player.Find<PlayerWorks>();
  for (const int profession : {6, 7, 8}) {
    works.SetOpener(profession, [window = Ref<FactoryWindow>(factoryWindow)](Work& site) {
      if (window) window->OpenFactoryWindow(site.professionId, site);
    });
  }
  works.openBuildingWindow = [window = Ref<BuildingConstructionWindow>(buildingWindow),
                              player = Ref<Player>(player)](Work& site) {
    if (window && !site.isBuild_Ok && !player->isWork) window->OpenBuildingConstructionWindow(site);
  };

  Object& controllers = Object::Create("Factories");
  auto& addResi = controllers.Add<FactoryAddResiWindow>();
  addResi.player = player;
  addResi.dialog = ResourceDialog::Build(player, "FactoryAddResi");
  playerUI.AddScreen(*addResi.dialog);
  player.Register(addResi);
  player.Register(FactoriesList::Build(player));

  Object& root = Object::Create("FactorySites");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  for (const WorkSite& site : WorkCatalogue::BuiltIn().sites) {
    if (site.id >= 0 && IsFactorySite(site)) BuildSite(root, site);
  }
}

}  // namespace Velmora
