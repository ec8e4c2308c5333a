// The player's way into the chat.

#include "engine/ui/widgets/input_field.h"
#include "play/game_player.h"
#include "social/chat/chat.h"
#include "social/chat/chat_input.h"

namespace Velmora {

// isForce skips only the cursor-lock test; a missing chat or a refused refocus still ends the
// call. An active chat just regains focus.
void GamePlayer::PressEnter(bool isForce) {
  const Ref<Chat> chat = Chat::Instance();
  if (!chat || (!isForce && !isCursorLock()) || !ChatInputEvent::MayRefocus()) return;
  if (!chat->IsChatActive) chat->EnadleDisableChat(true);
  chat->Field().Focus();
}

}  // namespace Velmora
