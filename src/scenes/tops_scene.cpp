#include "player/player.h"
#include "player/player_ui.h"
#include "social/tops/phone_tops.h"

namespace Velmora {

// The phone's page of the leaderboards, which the tops' answer fills beside the loading screen's.
void BuildTops(Player& player) { player.Register(PhoneTops::Build(*player.playerUI)); }

}  // namespace Velmora
