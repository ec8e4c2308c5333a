// The tuning garage: its site in the town, whose zone offers the garage to a car, and its screen.

#include "engine/physics/collider.h"
#include "jobs/work.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "tuning/ui/ui_tuning.h"
#include "world/world.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

// World space. The zone lies on the forecourt before the doors; the workshop is an interior high above it.
constexpr Vec3 kZone(-1700, 176.5f, 6859);
constexpr Vec3 kZoneSize(11, 3, 6);
constexpr Vec3 kWorkshop(-1700, 900.05f, 6850);
constexpr Vec3 kWayOut(-1700, 175.7f, 6867);
constexpr int kTuningWorkId = 1;
constexpr Color kTuningMarker = Color::Hex(0xF08A2C);

}  // namespace

// Needs the HUD's action button and the world.
void BuildTuningGarage(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  UI_Tuning& tuning = UI_Tuning::Build(player);
  playerUI.tuning = tuning;
  playerUI.AddScreen(tuning);

  Object& root = Object::Create("TuningGarage");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  Object& zone = root.CreateChild("Zone", kZone);
  zone.SetLayer(Layers::kTrigger);
  zone.Add<BoxCollider>(kZoneSize).SetTrigger(true);
  Work& site = zone.Add<Work>();
  site.id = kTuningWorkId;
  site.title = "TuningGarage";
  site.isTuning = true;
  site.OnOwnCarEntered.Subscribe(&tuning, &UI_Tuning::Tuning_OnTriggerEnter);
  site.OnOwnCarLeft.Subscribe(&tuning, &UI_Tuning::Tuning_OnTriggerExit);
  site.pier_spawn_pos = root.CreateChild("CarPoint", kWorkshop);
  Object& camera = root.CreateChild("CameraPoint", kWorkshop + Vec3(0, 0.55f, 0));
  camera.SetEuler({-12, 40, 0});  // the camera looks down on the car from before its front wing
  site.pier_camera_pos = camera;
  site.pier_spawn_pos_star = root.CreateChild("WayOut", kWayOut);
  Object& marker = AddZoneMarker(root.CreateChild("Marker", kZone - Vec3(0, 1.2f, 0)), 4, kTuningMarker);
  player.world->tuningCylinder = marker;
  marker.SetActive(false);
}

}  // namespace Velmora
