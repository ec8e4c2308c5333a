// Whether the HUD is worked by fingers or by a keyboard.

#include "player/check_input_type_is_keyboard.h"
#include "player/player.h"

namespace Velmora {

bool Player::CheckInputTypeIsKeyboard(Velmora::CheckInputTypeIsKeyboard& listener) {
  std::erase(changeInputImageEvents, nullptr);
  if (std::ranges::find(changeInputImageEvents, &listener, &Ref<Velmora::CheckInputTypeIsKeyboard>::Get) ==
      changeInputImageEvents.end()) {
    changeInputImageEvents.emplace_back(listener);
  }
  return isKeyboard;
}

void Player::ChangeInputType(bool keyboard) {
  isKeyboard = keyboard;
  for (const auto& listener : changeInputImageEvents) {
    if (listener) listener->ChangeInputType(keyboard);
  }
}

}  // namespace Velmora
