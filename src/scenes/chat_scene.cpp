#include "player/player.h"
#include "social/chat/chat.h"

namespace Velmora {

// The chat panel of the HUD.
void BuildChat(Player& player) { Chat::Build(player); }

}  // namespace Velmora
