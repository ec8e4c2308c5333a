/*
 * Listens to the collider on its own object and passes the local character's coming and going to
 * PlayerWorks, ignoring other bodies. _isInside pairs the two reports, so an entry is followed by
 * one exit, whether the character walks out or the area is disabled around it.
 */
#include "jobs/legacy_interaction_area.h"

#include "engine/physics/collider.h"
#include "jobs/player_works.h"
#include "jobs/work_objects.h"
#include "player/player.h"

namespace Velmora {

void LegacyInteractionArea::OnWake() {
  Collider& zone = GetObject().Require<Collider>();
  zone.OnTriggerEnter.Subscribe(this, &LegacyInteractionArea::Enter);
  zone.OnTriggerExit.Subscribe(this, &LegacyInteractionArea::Exit);
}

void LegacyInteractionArea::Enter(Collider& other) {
  const Ref<Player> player = Player::instance();
  if (!player || !IsLocalCharacter(*player, other)) return;
  _isInside = true;
  if (const Ref<PlayerWorks> works = player->Find<PlayerWorks>()) works->EnterLegacyInteractionArea(*this);
}

void LegacyInteractionArea::Exit(Collider& other) {
  const Ref<Player> player = Player::instance();
  if (!player || !IsLocalCharacter(*player, other)) return;
  OnDisable();
}

void LegacyInteractionArea::OnDisable() {
  const Ref<Player> player = Player::instance();
  // The flag is cleared even when there is no player, and a disabling after a walk out finds it
  // clear and reports nothing.
  if (!std::exchange(_isInside, false) || !player) return;
  if (const Ref<PlayerWorks> works = player->Find<PlayerWorks>()) works->ExitLegacyInteractionArea(*this);
}

}  // namespace Velmora
