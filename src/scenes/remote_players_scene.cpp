// The other players around the local one, and their cars.

#include "other_players/enemies.h"
#include "player/player.h"

namespace Velmora {

void BuildRemotePlayers(Player& player) {
  auto& enemies = Object::Create("Enemies").Add<Enemies>();
  enemies.player = player;
  enemies._carController = player.carController.get();
  enemies.BuildTemplates();
  player.enemies = enemies;
}

}  // namespace Velmora
