/*
 * Sets up the doors to the interiors and what carries the player through them. Each interior with
 * an entrance gets a zone in the world and a wider trigger against cars; the loader, which gets
 * the data of all interiors, and the changer serve them all. The HUD's actions, the third-person
 * camera and the avatars must exist by then, and an avatar added later gets no detector here.
 */
#include "characters/on_foot/camera_collision.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/element.h"
#include "places/interiors/interaction_detector.h"
#include "places/interiors/interior.h"
#include "places/interiors/interior_changer.h"
#include "places/interiors/interior_interaction_view.h"
#include "places/interiors/interior_loader.h"
#include "places/teleport_car_trigger.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

constexpr float kDoorstepRadius = 3;  // metres before an entrance that are kept clear of cars

}  // namespace

// The ways into and out of interiors. Needs the HUD and the characters.
void BuildInteriors(Player& player) {
  const InteriorData data = InteriorData::Load();
  Object& root = Object::Create("Interiors");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  for (const InteriorSpec& spec : data.interiors) {
    // An interior without an entrance gets no door here, but the loader still knows it.
    if (!spec.entrance) continue;
    Object& entrance = root.CreateChild("Entrance", *spec.entrance);
    MakeZone(entrance);
    entrance.Add<InteriorEntrance>(spec.id);

    Object& doorstep = entrance.CreateChild("NoCars");
    doorstep.Add<SphereCollider>(kDoorstepRadius).SetTrigger(true);
    doorstep.Add<TeleportCarTrigger>();
  }

  // C++ leaves the order of these arguments open, so the loader and the view must not depend on
  // each other being built first.
  player._interiorChanger = root.Add<InteriorChanger>(player, root.Add<InteriorLoader>(player, data),
                                                      InteriorInteractionView::Build(*player.playerUI->hud.actions));
  player.ThirdPerson_Camera->GetObject().Add<CameraCollision>(player, Layers::kSceneryMask);
  for (const Ref<Object>& character : player.playerAvatars) character->Add<InteractionDetector>();
}

}  // namespace Velmora
