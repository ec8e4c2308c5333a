/*
 * Turns a collider's enter and exit events into the popup type and id of one HUD button. Leaving
 * the zone and disabling the component share one reset. The flag records that the character is
 * inside, so a zone he never entered does not clear the offer of another.
 */
#include "places/popup_trigger_area.h"

#include "engine/physics/collider.h"
#include "places/interiors/interaction_detector.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

// Only the local character opens screens.
bool IsLocalCharacter(const Collider& other) { return other.GetObject().Get<InteractionDetector>() != nullptr; }

}  // namespace

void PopupTriggerArea::OnWake() {
  Collider& zone = GetObject().Require<Collider>();
  zone.OnTriggerEnter.Subscribe(this, &PopupTriggerArea::Enter);
  zone.OnTriggerExit.Subscribe(this, &PopupTriggerArea::Exit);
}

void PopupTriggerArea::Enter(Collider& other) {
  const Ref<Player> player = Player::instance();
  if (!player || !IsLocalCharacter(other)) return;
  _isInside = true;
  player->playerUI->_popupTriggerActionButton->SetPopupType(_type, _id);
}

void PopupTriggerArea::Exit(Collider& other) {
  if (!IsLocalCharacter(other)) return;
  OnDisable();
}

void PopupTriggerArea::OnDisable() {
  const Ref<Player> player = Player::instance();
  // The exchange clears the flag even when the player is already gone, and lets the reset run once
  // per visit: being disabled after he has left changes nothing.
  if (!std::exchange(_isInside, false) || !player) return;
  player->playerUI->_popupTriggerActionButton->SetPopupType(PopupTriggerType::None, -1);
}

}  // namespace Velmora
