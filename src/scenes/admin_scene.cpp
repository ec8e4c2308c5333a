// The administrator's page of the phone, its tools, and the player card's shortcuts to them.

#include "player/player.h"
#include "player/player_ui.h"
#include "social/admin/admin_panel.h"

namespace Velmora {

// After the player card, which takes the shortcuts.
void BuildAdmin(Player& player) {
  UI::Admin::AdminPanel& panel = UI::Admin::AdminPanel::Build(player);
  player.playerUI->AddScreen(panel);
  player.Register(panel);
}

}  // namespace Velmora
