/*
 * Makes a loaded scene an interior and ties it to the player. Wire finds the scene's nodes;
 * OnStart then places the root, hands the interior to the InteriorChanger and applies its
 * lighting, which OnDestroy puts back.
 */
#include "places/interiors/interior.h"

#include "characters/seats/seat.h"
#include "characters/seats/seat_groups.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "settings/graphics/camera_settings.h"
#include "world/scenery/day_night_cycle.h"
#include "world/zone_marker.h"

namespace Velmora {

Interior& Interior::Wire(Object& root, const InteriorSpec& spec) {
  Interior& interior = root.Add<Interior>(spec);
  if (Object* exit = WireParts(root, interior)) exit->Add<InteriorExit>(spec.exitPosition);
  return interior;
}

Object* Interior::WireParts(Object& root, Interior& interior) {
  Object* teleportPoint = root.FindDescendant("TeleportPoint");
  // Without the node the root itself serves, so TeleportPosition has an object to ask.
  interior._teleportPoint = teleportPoint ? teleportPoint : &root;
  interior.Seats = AddSeatsOfScene(root);
  Object* exit = root.FindDescendant("Exit");
  if (exit) MakeZone(*exit);
  return exit;
}

void Interior::OnStart() {
  _player = Player::instance();
  // Must precede Enter, which may teleport the player to a point inside this scene.
  Position();
  _player->OnDifferencePosition.Subscribe(this, &Interior::Position);
  // An interior with id 0 or less is placed and lit but does not enter itself.
  if (Id() > 0) _player->_interiorChanger->Enter(*this);

  DayNightCycle& cycle = *_player->_dayNightCycle;
  cycle.SetForceDayLight(_spec.forceDayLight);
  if (_spec.disableLight) cycle.SetLightEnabled(false);
  if (_spec.ambientColor) cycle.SetAmbientColor(*_spec.ambientColor);
  CameraSettings::ForceDisableDepth = true;
}

void Interior::OnDestroy() {
  if (_player && _player->_dayNightCycle) {
    DayNightCycle& cycle = *_player->_dayNightCycle;
    cycle.SetForceDayLight(false);
    cycle.SetLightEnabled(true);
    cycle.SetAmbientColor(cycle.InitialAmbientColor);
  }
  // Static, so it is reset even when the player is gone.
  CameraSettings::ForceDisableDepth = false;
}

void Interior::Position() { GetObject().SetPosition(_player->ToLocal(_spec.worldPosition)); }

}  // namespace Velmora
