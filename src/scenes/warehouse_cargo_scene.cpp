// Hauling the player's own resources: the truck's load, the bays at the warehouse and at the construction site, and
// their screens.

#include "engine/models/model.h"
#include "jobs/warehouse_cargo/cargo_markers.h"
#include "jobs/warehouse_cargo/loading_resources_view.h"
#include "jobs/warehouse_cargo/unloading_resources_view.h"
#include "jobs/warehouse_cargo/warehouse_cargo_controller.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

// World; the loading bay on the harbour's quay, beside the warehouses, and the unloading bay at the construction
// site on the mountain.
constexpr Vec3 kLoadingBay(-3700, 151.78f, 6905);
constexpr float kLoadingHeading = 90;
constexpr Vec3 kUnloadingBay(172, 365.5f, 905.8f);
constexpr float kUnloadingHeading = 270;
constexpr float kBayRadius = 3.5f;  // metres within which the truck stands in the bay

template <class Marker>
void BuildBay(Object& root, const std::string& name, Vec3 at, float heading, bool unloading, Popup& screen) {
  Object& bay = root.CreateChild(name, at);
  bay.SetEuler({0, heading, 0});
  Object& zone = bay.CreateChild("Zone");
  MakeZone(zone, kBayRadius, unloading ? Color::Hex(0xffa030) : Color::Hex(0x40d080));
  Object& look = zone.CreateChild("Look", {0, 0, 0});
  Model::BuiltIn(unloading ? "models/jobs/UnloadingBay.glb" : "models/jobs/LoadingBay.glb")->Instantiate({&look});
  auto& marker = bay.Add<Marker>();
  marker.zone = zone;
  marker.screen = screen;
}

}  // namespace

void BuildWarehouseCargo(Player& player) {
  auto& cargo = player.GetObject().Add<WarehouseCargoController>();
  cargo.player = player;
  player.Register(cargo);

  LoadingResourcesView& loading = LoadingResourcesView::Build(player, cargo);
  player.playerUI->AddScreen(loading);
  player.Register(loading);
  UnloadingResourcesView& unloading = UnloadingResourcesView::Build(player, cargo);
  player.playerUI->AddScreen(unloading);
  player.Register(unloading);

  Object& root = Object::Create("CargoBays");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  BuildBay<LoadingCargoMarker>(root, "LoadingBay", kLoadingBay, kLoadingHeading, false, loading);
  BuildBay<UnloadingCargoMarker>(root, "UnloadingBay", kUnloadingBay, kUnloadingHeading, true, unloading);
}

}  // namespace Velmora
