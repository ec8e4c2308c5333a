// The player card, which the nameplates, the chat's line menu and other lists open.

#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "social/card/player_card.h"
#include "startup/prompts/yandex_auth_popup.h"

namespace Velmora {

// After the platform's screens, whose sign-in prompt a transfer may need.
void BuildPlayerCard(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  PlayerCard& card = PlayerCard::Build(player, [&player] {
    const Ref<YandexAuthPopup> popup = player.playerUI->_yandexAuthPopup;
    return !popup || popup->CheckAuth(*player.network);
  });
  playerUI.AddScreen(card);
  player.Register(card);
  player.Register<PlayerCards>(card);
}

}  // namespace Velmora
