/*
 * Reports a race checkpoint to the player's Races while the player's body is strictly nearer than
 * `distance`; other waypoints do nothing.
 */
#include "jobs/waypoint.h"

#include "jobs/races/races.h"
#include "player/player.h"

namespace Velmora {

void Waypoint::OnFixedStep() {
  if (!isRace || !player) return;
  const Ref<Object> body = player->GetTransformPlayer();
  if (!body || Distance(body->Position(), GetObject().Position()) >= distance) return;
  if (const Ref<Races> races = player->Find<Races>()) races->GetWaypoint();
}

}  // namespace Velmora
