// The one-time errands with their objects and drop markers, the truck rental, and the taxi stands.

#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"
#include "engine/ui/kit.h"
#include "jobs/catalogue/errand_assets.h"
#include "jobs/errands/errands.h"
#include "jobs/errands/work_one_time.h"
#include "jobs/errands/world_works_one_time.h"
#include "jobs/legacy_interaction_area.h"
#include "jobs/player_works.h"
#include "jobs/pool_slots.h"
#include "jobs/rental/rental_views.h"
#include "jobs/rental/transport_rental_controller.h"
#include "jobs/taxi/taxi.h"
#include "jobs/work.h"
#include "jobs/work_objects.h"
#include "jobs/work_windows.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "player/pool.h"
#include "settings/graphics/billboard_fx.h"
#include "world/world.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

// These numbers are compared with professionId from the work catalogue, so they must change
// together with it.
constexpr int kTruckDriverProfession = 2;
constexpr int kTaxiProfession = 3;
constexpr Vec3 kSignAtKerb(0, 0, 2.2f);  // from the middle of a stand's zone, towards the road
constexpr float kPointZone = 1.8f;       // metres around a point's object in which the errand is offered
constexpr float kDropZone = 1.6f;
constexpr float kTruckDropRing = 4;
constexpr Color kErrandColor = Color::Hex(0xf5c53c);
constexpr Color kDropColor = Color::Hex(0x3f9457);

// Inside this unnamed namespace plain "Model" means this helper, which is why the class needs its
// qualified name here.
Object& Model(Object& parent, const char* asset) { return Velmora::Model::BuiltIn(asset)->Instantiate({&parent}); }

// A point's object: its model, a few sparks over it that can be seen from the road, and the area of the offer.
Object& PointTemplate(const std::string& name, const char* asset) {
  // Everything is hung under a template, which WorkOneTime keeps as its prefab. The
  // WorkOneTime_GameObject on the root holds the references to the sparks' billboard and to the
  // offer area.
  Object& root = Object::CreateTemplate(name);
  auto& object = root.Add<WorkOneTime_GameObject>();
  Model(root, asset);
  Object& sparks = root.CreateChild("Sparks", {0, 1.2f, 0});
  sparks.Add<ParticleEffect>(ParticleSettings{.rate = 6,
                                              .playOnEnable = true,
                                              .box = {0.8f, 0.4f, 0.8f},
                                              .spread = 15,
                                              .speed = {0.3f, 0.6f},
                                              .lifetime = {1.2f, 2},
                                              .size = {0.08f, 0.14f},
                                              .growth = 0.3f,
                                              .startColor = Color::Hex(0xffe27a),
                                              .endColor = Color::Hex(0xffb020).WithAlpha(0),
                                              .glowing = true});
  object.billboardFX = sparks.Add<BillboardFX>();
  Object& area = root.CreateChild("Area");
  MakeZone(area, kPointZone, kErrandColor);
  auto& offer = area.Add<LegacyInteractionArea>();
  // Marks the area as a one-time errand's, since the area type itself is not specific to errands.
  offer.isWorkOneTime = true;
  object.checkColliderBotEventEnter_Bot = offer;
  return root;
}

// Hands the drop markers' templates to the scene's pool, which is found once the scene is alive.
class ErrandPoolTemplates : public Component {
 public:
  // BuildDropMarkers fills both after adding the component, and OnWake reads them, so they must be
  // set before the scene wakes.
  Ref<Object> onFoot, truck;

 private:
  void OnWake() override {
    Pool& pool = *Pool::instance();
    // Only ever grows the list: a pool that is already long enough keeps its length, and slots
    // filled by others keep their contents. Without it the two writes below could land past the
    // end.
    if (std::ssize(pool.poolPrefabs) < WorkPoolSlot::kCount) pool.poolPrefabs.resize(WorkPoolSlot::kCount);
    pool.poolPrefabs[WorkPoolSlot::kOneTimeDropOnFoot].go = onFoot;
    pool.poolPrefabs[WorkPoolSlot::kOneTimeDropTruck].go = truck;
  }
};

// Builds the two markers that end an errand. The one on foot is a model with a Waypoint zone in
// front of it; the truck's is just a wider ring, 4 m against 1.6 m, and gets no Waypoint here.
void BuildDropMarkers(Object& holder) {
  auto& templates = holder.Add<ErrandPoolTemplates>();
  Object& onFoot = Object::CreateTemplate("ErrandDropOnFoot");
  Model(onFoot, ErrandAssets::kScrapYard);
  Object& zone = onFoot.CreateChild("Zone", {0, 0, 1.4f});
  MakeZone(zone, kDropZone, kDropColor);
  zone.Add<Waypoint>();
  templates.onFoot = onFoot;

  Object& truck = Object::CreateTemplate("ErrandDropTruck");
  AddZoneMarker(truck, kTruckDropRing, kDropColor, 2.4f, true);
  templates.truck = truck;
}

// Makes one WorkOneTime for each catalogue entry and collects them in the world's list, which is
// complete before the world is registered with the player.
void BuildWorksOneTime(Player& player, WorldWorksOneTime& world) {
  const char* assets[] = {ErrandAssets::kScrapPile, ErrandAssets::kCargoPallet, ErrandAssets::kChest};
  for (const WorkOneTimeSite& site : WorkCatalogue::BuiltIn().oneTimeWorks) {
    auto& work = world.GetObject().CreateChild("WorkOneTime" + std::to_string(site.id)).Add<WorkOneTime>(site);
    // Keeps the index inside the three assets: ids 0, 1 and 2 pick the scrap pile, the pallet and
    // the chest, while an id of 5 would also get the chest and a negative one the scrap pile.
    const int kind = std::clamp(site.id, 0, 2);
    work.prefab = PointTemplate("OneTimePoint" + std::to_string(site.id), assets[kind]);
    // The chest errand alone carries a second template, the big chest.
    if (site.id == WorkOneTimeKind::kChest) work.prefab2 = PointTemplate("OneTimeBigChest", ErrandAssets::kBigChest);
    world.worksOneTimes.emplace_back(work);
  }
  player.Register(world);
}

// The stands' signs at their sites, whose action button opens the taxi map.
void BuildTaxiStands(Player& player, PlayerWorks& works) {
  Object& root = Object::Create("TaxiStands");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  for (const WorkSite& site : WorkCatalogue::BuiltIn().sites) {
    if (site.professionId != kTaxiProfession) continue;
    // Turns the offset by the site's heading so the sign stays on the road side: at heading 180 a
    // site at z = 100 gets its sign at z = 97.8.
    const Vec3 kerbside = FromEuler(0, site.heading, 0) * kSignAtKerb;
    Object& stand = root.CreateChild("TaxiStand" + std::to_string(site.id), site.position + kerbside);
    stand.SetEuler({0, site.heading, 0});
    Model(stand, ErrandAssets::kTaxiSign);
  }
  Taxi& taxi = Taxi::Build(player);
  player.Register(taxi);
  // Replaces what the action button opens for this profession only. The opener keeps the taxi by
  // reference, so the taxi must live as long as the works.
  works.SetOpener(kTaxiProfession, [&taxi](Work& stand) { taxi.OpenTaxiMap(stand); });
}

// Ties the rental to the work window: the button there opens the rental view for the current site,
// and a completed rental closes the work window.
void BuildTruckRental(Player& player, PlayerWorks& works) {
  auto& controller = player.GetObject().Add<TransportRentalController>(player);
  player.Register(controller);
  auto& view = TransportRentalView::Build(player, controller);
  player.playerUI->AddScreen(view);
  player.Register(view);
  // Built before the button below, which takes it as an argument.
  auto& endView = EndRentalView::Build(player, controller);
  player.playerUI->AddScreen(endView);
  EndRentalButton::Build(player, controller, endView).Initialize();
  // Losing the old car ends the rental too, so no rental is left running for a car that is gone.
  works.OnOldCarDestroyed.Subscribe(&controller, &TransportRentalController::EndRent);

  // A truck driver's work window offers the trucks, while there are any.
  const auto rent =
      ui::SecondaryButton(works.workWindow->extras, "RentTruck", Term("Rental/TruckTitle"), "local_shipping");
  rent.Hidden();
  // Decided anew at each opening, because the same window serves sites of all professions: the
  // button shows only for profession 2 with a non-empty truck list, and is hidden again for the
  // next site that doesn't qualify.
  works.OnWorkWindowOpened.Subscribe(&controller, [&controller, button = Ref<ui::Button>(rent)](Work& site) {
    button->GetObject().SetActive(site.professionId == kTruckDriverProfession &&
                                  !controller.TransportRentalDatas.empty());
  });
  rent->OnClick.Subscribe(&controller, [&view, &works] {
    // The current work is read at the click, not when the window opened, and may be unset by then;
    // the click then does nothing.
    if (!works.work) return;
    view.Show(*works.work, works.workWindow->owner->GetText());
  });
  view.OnRented.Subscribe(&controller, [&works] { works.CloseWorkWindow(); });
}

}  // namespace

// Needs the jobs, the world, the HUD and the map.
void BuildErrands(Player& player) {
  Object& worldRoot = player.world->GetObject();
  // Created first, because the drop markers' component sits on this object and the errands are its
  // children.
  auto& world = worldRoot.CreateChild("WorksOneTime").Add<WorldWorksOneTime>(player, player.world, worldRoot);
  BuildDropMarkers(world.GetObject());
  BuildWorksOneTime(player, world);
  PlayerWorks& works = *player.Find<PlayerWorks>();
  // Comes after BuildWorksOneTime, so the world it receives already lists its errands.
  Errands& errands = Errands::Build(player, world);
  player.Register(errands);
  // PlayerWorks calls these two hooks, for an offer and for reaching a waypoint, and Errands does
  // the work. Both hold it by reference, so it must outlive them.
  works.openOneTimeWork = [&errands](LegacyInteractionArea& area) { errands.OfferWorkOneTime(area); };
  works.enterOneTimeWaypoint = [&errands] { errands.EnterWorkOneTimeWaypoint(); };
  BuildTaxiStands(player, works);
  BuildTruckRental(player, works);
}

}  // namespace Velmora
