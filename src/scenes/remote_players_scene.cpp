// The other players around the local one, and their cars.

#include "engine/ui/element.h"
#include "other_players/enemies.h"
#include "other_players/nameplate_layout.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {

void BuildRemotePlayers(Player& player) {
  auto& enemies = Object::Create("Enemies").Add<Enemies>();
  enemies.player = player;
  enemies._carController = player.carController.get();
  enemies.BuildTemplates();
  enemies.BuildButtonTemplate(*player.playerUI->hud.controls);
  // The layout shares the object of the component it reads, so the two live and go together.
  enemies.GetObject().Add<NameplateLayout>().enemies = enemies;
  player.enemies = enemies;
  // One component answers for both interfaces, so a lookup of seats or of rides reaches the same
  // object.
  player.Register<RemoteSeats>(enemies);
  player.Register<RemoteRides>(enemies);
}

}  // namespace Velmora
