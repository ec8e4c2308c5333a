// The factories and building sites of the island, their windows, and the phone's list of factories.

#include "engine/models/model.h"
#include "jobs/catalogue/work_catalogue.h"
#include "jobs/factories/building_window.h"
#include "jobs/factories/factories_list.h"
#include "jobs/factories/factory_add_resi_window.h"
#include "jobs/factories/factory_sites.h"
#include "jobs/factories/factory_window.h"
#include "jobs/factories/resource_dialog.h"
#include "jobs/work.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

// In the site's frame (x right, z ahead, towards the road), metres.
constexpr Vec3 kWorksAt(0, 0, -7);
constexpr Vec3 kYardAt(0, 0, 5);
constexpr Vec3 kBuildingMarkerAt(0, 0, 8);
constexpr float kYardRadius = 3;
constexpr float kBuildingMarkerRadius = 1.6f;
constexpr Color kYardColor = Color::Hex(0x35d0ff);
constexpr Color kBuildingColor = Color::Hex(0xffb020);

bool IsFactorySite(const WorkSite& site) {
  return site.isBuild && site.professionId >= kFactoriesListFirstProfession &&
         site.professionId < kFactoriesListFirstProfession + kFactoriesListCount;
}

std::string ModelOf(const WorkSite& site) { return "models/jobs/" + site.title + ".glb"; }

void BuildSite(Object& root, const WorkSite& site) {
  Object& object = root.CreateChild("Site" + std::to_string(site.id), site.position);
  object.SetEuler({0, site.heading, 0});
  Work& work = object.Add<Work>(site);

  Object& works = object.CreateChild("Works", kWorksAt);
  Model::BuiltIn(ModelOf(site))->Instantiate({&works});
  Object& scaffold = object.CreateChild("BuildingSite", kWorksAt);
  Model::BuiltIn("models/jobs/BuildingSite.glb")->Instantiate({&scaffold});
  work.build_zona = scaffold;

  Object& marker = object.CreateChild("BuildingMarker", kBuildingMarkerAt);
  MakeZone(marker, kBuildingMarkerRadius, kBuildingColor);
  Object& sign = marker.CreateChild("Sign", {0, 0, -kBuildingMarkerRadius - 0.4f});
  Model::BuiltIn("models/jobs/BuildingSign.glb")->Instantiate({&sign});
  marker.Add<BuildingMarker>().work = work;
  work.build_waypoint = marker;

  Object& yard = object.CreateChild("Yard", kYardAt);
  MakeZone(yard, kYardRadius, kYardColor);
  yard.Add<FactoryYard>().work = work;

  auto& look = object.Add<FactorySite>();
  look.work = work;
  look.builtLook = works;
  look.builtLook->SetActive(false);
  yard.SetActive(false);
  look.yard = yard;
}

}  // namespace

void BuildFactories(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  FactoryWindow& factoryWindow = FactoryWindow::Build(player);
  playerUI.AddScreen(factoryWindow);
  player.Register(factoryWindow);
  BuildingConstructionWindow& buildingWindow = BuildingConstructionWindow::Build(player);
  playerUI.AddScreen(buildingWindow);
  player.Register(buildingWindow);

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
