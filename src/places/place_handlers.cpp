/*
 * Handles a teleport packet: enters the interior it names, or leaves the current one for id 0,
 * then closes the mobile and places the player. While the player is in a car the packet has no
 * effect.
 */
#include "characters/seats/seats_controller.h"
#include "engine/core/log.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/handlers/handler.h"

namespace Velmora {
namespace {

void Teleport(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  if (player.InCar()) return;
  const Vec3 position = packet.getVec3();
  const int interiorId = packet.getInt();
  // Checked before anything changes, so a refused packet leaves the player seated or inside as he
  // was.
  if (!IsFinite(position)) return Log::Error("Teleport to a position that is not finite");

  if (interiorId != 0) {
    player._interiorChanger->Enter(interiorId, false);
  } else {
    player.SeatsController->GetUp();
    player._interiorChanger->Exit();
  }
  player.playerUI->CloseMobile();
  // Comes last, so the packet's position replaces any that the steps above have set by then.
  player.GetTransformPlayer()->SetPosition(player.ToLocal(position));
}

}  // namespace

std::vector<Handler> PlaceHandlers() { return {VELMORA_HANDLER(Teleport, Silent)}; }

}  // namespace Velmora
