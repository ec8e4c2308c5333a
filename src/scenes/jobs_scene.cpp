// The job sites of the island, each with its zone in which the action button offers its window; the player's side of
// the jobs (the work window, the HUD's work widget, the booster and extra-time offers); and the scene pool's markers
// and the foot jobs' objects.

#include "economy/business/building_owners.h"
#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/kit.h"
#include "jobs/catalogue/foot_work_models.h"
#include "jobs/catalogue/work_catalogue.h"
#include "jobs/legacy_interaction_area.h"
#include "jobs/player_works.h"
#include "jobs/pool_slots.h"
#include "jobs/work.h"
#include "jobs/work_objects.h"
#include "jobs/work_windows.h"
#include "navigation/up_down_strelka.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "player/pool.h"
#include "rewards/ads/ad_button_look.h"
#include "scenes/flat_facets.h"
#include "tuning/car_rental.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

constexpr Color kSiteZone = Color::Hex(0x3d8bfd);
constexpr Color kGreenMarker = Color::Hex(0x3ddc6a);
constexpr Color kYellowMarker = Color::Hex(0xf5c53c);
constexpr Color kBoosterMarker = Color::Hex(0xffc830);
constexpr float kMarkerRadius = 1.1f;  // metres: a step into it is enough
constexpr Color kHintArrow = Color::Hex(0xffc21a);
// Metres above a site's zone, at the bottom of a bob, and how far it bobs: low enough to stay under the HUD's top row
// when the player stands in the zone.
constexpr float kSiteHintHeight = 2.4f;
constexpr float kSiteHintBob = 0.6f;
// The booster's stays through the job, beside the guide arrow over the player's head: smaller, and just over the
// pick-up.
constexpr float kBoosterHintHeight = 1.4f;
constexpr float kBoosterHintBob = 0.4f;
constexpr float kBoosterHintScale = 0.55f;

// The hint arrow: a square shaft and a head that points down at its origin, 1.3 m tall.
std::shared_ptr<Mesh> HintArrowMesh() {
  constexpr float kHead = 0.38f, kHeadTop = 0.6f, kShaft = 0.13f, kTop = 1.3f;
  MeshData mesh;
  const auto triangle = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 outward) { AddFacet(mesh, a, b, c, outward); };
  const auto corner = [](float half, int i, float y) {
    const float x = (i == 0 || i == 3) ? -half : half, z = i < 2 ? -half : half;
    return Vec3(x, y, z);
  };
  for (int i = 0; i < 4; ++i) {
    const int next = (i + 1) % 4;
    // Each side's outward direction is the middle of its edge, seen from the axis.
    const Vec3 side = (corner(1, i, 0) + corner(1, next, 0)) * 0.5f;
    triangle(Vec3(0), corner(kHead, i, kHeadTop), corner(kHead, next, kHeadTop), side - Vec3(0, 0.5f, 0));
    triangle(corner(kShaft, i, kHeadTop), corner(kShaft, next, kHeadTop), corner(kShaft, next, kTop), side);
    triangle(corner(kShaft, i, kHeadTop), corner(kShaft, next, kTop), corner(kShaft, i, kTop), side);
  }
  triangle(corner(kHead, 0, kHeadTop), corner(kHead, 1, kHeadTop), corner(kHead, 2, kHeadTop), kUp);
  triangle(corner(kHead, 0, kHeadTop), corner(kHead, 2, kHeadTop), corner(kHead, 3, kHeadTop), kUp);
  triangle(corner(kShaft, 0, kTop), corner(kShaft, 1, kTop), corner(kShaft, 2, kTop), kUp);
  triangle(corner(kShaft, 0, kTop), corner(kShaft, 2, kTop), corner(kShaft, 3, kTop), kUp);
  mesh.parts.push_back({0, static_cast<uint32_t>(mesh.indices.size()), 0});
  return Mesh::Create(std::move(mesh));
}

// A bobbing arrow over the place, for a newcomer; unlit, so that it reads by night.
void AddHintArrow(Object& place, float height, float bob, float scale, bool isBooster) {
  static const std::shared_ptr<Mesh> mesh = HintArrowMesh();
  static const std::shared_ptr<Material> material = Material::Create(Shader::Unlit, kHintArrow);
  Object& arrow = place.CreateChild("HintArrow", Vec3(0, height, 0));
  arrow.SetLocalScale(Vec3(scale));
  arrow.Add<MeshRenderer>(mesh, material).castsShadow = false;
  UpDownStrelka& hint = arrow.Add<UpDownStrelka>();
  hint.posEnd = bob;
  hint.isBooster = isBooster;
}

// Hands the scene's pool the templates of the jobs' slots once the scene is there, and takes the booster's
// pick-up from it. The copies lie under the pool, which follows the floating origin.
class JobPoolSlots : public Component {
 public:
  std::vector<std::pair<int, Ref<Object>>> templates;
  Ref<PlayerWorks> works;

 private:
  void OnWake() override {
    Pool& pool = *Pool::instance();
    if (std::ssize(pool.poolPrefabs) < WorkPoolSlot::kCount) pool.poolPrefabs.resize(WorkPoolSlot::kCount);
    for (const auto& [slot, root] : templates) pool.poolPrefabs.at(slot).go = root;
    works->player->_updateWorldPositionDifferenceTargets.emplace_back(pool.GetObject());
    works->boosterPickup = pool.GetPoolObj(WorkPoolSlot::kBooster).trans;
    works->boosterPickup->SetActive(false);
  }
};

Object& Slot(JobPoolSlots& pool, int slot, const std::string& name) {
  Object& root = Object::CreateTemplate(name);
  pool.templates.emplace_back(slot, root);
  return root;
}

Object& Marker(JobPoolSlots& pool, int slot, const std::string& name, Color color, bool isBooster) {
  Object& root = Slot(pool, slot, name);
  MakeZone(root, kMarkerRadius, color);
  root.Add<Waypoint>().isBooster = isBooster;
  return root;
}

void BuildPool(PlayerWorks& works) {
  JobPoolSlots& pool = works.GetObject().Add<JobPoolSlots>();
  pool.works = works;

  Object& booster = Marker(pool, WorkPoolSlot::kBooster, "BoosterPickup", kBoosterMarker, true);
  Model::BuiltIn(FootWorkModels::kBooster)->Instantiate({&booster});
  AddHintArrow(booster, kBoosterHintHeight, kBoosterHintBob, kBoosterHintScale, true);
  Marker(pool, WorkPoolSlot::kGreenMarker, "GreenMarker", kGreenMarker, false);
  Marker(pool, WorkPoolSlot::kYellowMarker, "YellowMarker", kYellowMarker, false);

  Object& tree = Slot(pool, WorkPoolSlot::kTree, "Tree");
  Model::BuiltIn(FootWorkModels::kTree)->Instantiate({&tree});
  tree.Add<Felling>();
  Object& stone = Slot(pool, WorkPoolSlot::kStone, "Stone");
  Model::BuiltIn(FootWorkModels::kStone)->Instantiate({&stone});
  Object& sapling = Slot(pool, WorkPoolSlot::kSapling, "Sapling");
  Model::BuiltIn(FootWorkModels::kSapling)->Instantiate({&sapling});
  sapling.Add<Sprouting>();
}

// The points of a pier's boat showroom, beside the site in the world's frame, so that they follow the origin with it.
void AddPierPoints(Object& root, Work& work, const PierPoints& pier) {
  const auto point = [&](const std::string& name, const MyTransform& at) -> Object& {
    Object& object = root.CreateChild(name, at.position);
    object.SetRotation(at.localRotation);
    return object;
  };
  const std::string prefix = "Pier" + std::to_string(work.id);
  work.pier_camera_pos = point(prefix + "Camera", pier.camera);
  work.pier_spawn_pos = point(prefix + "Boat", pier.spawn);
  for (size_t i = 0; i < pier.launches.size(); ++i) {
    work.pier_spawn_boats_pos.emplace_back(point(prefix + "Launch" + std::to_string(i), pier.launches[i]));
  }
}

void BuildSites(Player& player) {
  Object& root = Object::Create("WorkSites");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  for (const WorkSite& site : WorkCatalogue::BuiltIn().sites) {
    if (site.id < 0) continue;
    Object& place = root.CreateChild("Work" + std::to_string(site.id), site.position);
    place.SetEuler({0, site.heading, 0});
    MakeZone(place, site.zoneRadius, kSiteZone);
    Work& work = place.Add<Work>(site);
    place.Add<LegacyInteractionArea>().work = work;
    if (site.pier) AddPierPoints(root, work, *site.pier);
    // The sites whose button opens a job's window, which no hint is needed for once one has been opened.
    if (!site.tasks.empty() && !site.isBuild) AddHintArrow(place, kSiteHintHeight, kSiteHintBob, 1, false);
    // A lumberyard's warehouse keeps its logs.
    if (site.professionId == 0) {
      for (const WorkTask& task : site.tasks) {
        if (task.Type() != WorkTaskType::Harvest) continue;
        Object& pile = root.CreateChild("LogPile", task.position_Warehouse.position + Vec3(2.2f, 0, 0));
        pile.SetRotation(task.position_Warehouse.localRotation);
        Model::BuiltIn(FootWorkModels::kLogPile)->Instantiate({&pile});
      }
    }
  }
}

}  // namespace

// Needs the HUD, the map and the world's pool.
void BuildJobs(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  Object& object = Object::Create("PlayerWorks");
  PlayerWorks& works = object.Add<PlayerWorks>();
  works.player = player;
  player.Register(works);

  WorkWindow& window = WorkWindow::Build(player, works);
  playerUI.AddScreen(window);
  works.workWindow = window;
  // The answer to the window's owner request lands in its owner line.
  if (const Ref<BuildingOwners> owners = player.Find<BuildingOwners>()) owners->workWindow_owner = window.owner;
  works.workWidget = WorkWidget::Build(player, works);

  WorkOffer& booster = WorkOffer::Build(player, "BoosterWindow", Term("Work/BoosterTitle"), Term("Work/BoosterText"),
                                        Term("Work/BoosterWatch"), "rocket_launch");
  booster.confirm->OnClick.Subscribe(&works, &PlayerWorks::BoosterWindowClick);
  AdButtonLook::Follow(*booster.confirm);
  booster.cancel->OnClick.Subscribe(&works, &PlayerWorks::CloseBoosterWindow);
  works.boosterWindow = booster.GetObject();
  WorkOffer& extraTime = WorkOffer::Build(player, "ExtraTimeWindow", Term("Work/TimeOutTitle"),
                                          Term("Work/TimeOutText"), Term("Work/TimeOutWatch"), "more_time");
  extraTime.confirm->OnClick.Subscribe(&works, &PlayerWorks::BoosterAddTimeWindowClick);
  AdButtonLook::Follow(*extraTime.confirm);
  extraTime.cancel->SetText(Term("Work/EndJob"));
  extraTime.cancel->OnClick.Subscribe(&works, &PlayerWorks::EndWork);
  works.extraTimeWindow = extraTime.GetObject();

  if (playerUI.carRental) works.OnOldCarDestroyed.Subscribe(&*playerUI.carRental, &CarRental::EndRentalCar);
  BuildPool(works);
  BuildSites(player);
}

}  // namespace Velmora
