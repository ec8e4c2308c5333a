// The clans: the controller of the shown clan's boosters and businesses, and the phone's clan tab.

#include "player/player.h"
#include "player/player_ui.h"
#include "social/clans/clan_controller.h"
#include "social/clans/ui_clan.h"

namespace Velmora {

void BuildClans(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  auto& controller = player.GetObject().CreateChild("ClanController").Add<Clans::ClanController>();
  controller.player = player;
  player.Register(controller);
  Clans::UI_Clan& window = Clans::UI_Clan::Build(playerUI);
  player.Register(window);
}

}  // namespace Velmora
