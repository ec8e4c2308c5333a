// The player's way into the chat.

#include "engine/ui/widgets/input_field.h"
#include "player/player.h"
#include "social/chat/chat.h"
#include "social/chat/chat_input.h"

namespace Velmora {

void Player::PressEnter(bool isForce) {
  const Ref<Chat> chat = Chat::Instance();
  if (!chat || (!isForce && !isCursorLock) || !ChatInputEvent::MayRefocus()) return;
  // A closed chat is opened before its field takes the focus; one that is already open just gets
  // the focus.
  if (!chat->IsChatActive) chat->EnadleDisableChat(true);
  chat->Field().Focus();
}

}  // namespace Velmora
