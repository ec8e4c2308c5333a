#include "player/hud/window_close_key.h"

#include <ranges>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "player/player_ui.h"

namespace Velmora {

void WindowCloseKey::OnFrame() {
  // Escape that ended typing in a field was the field's.
  const bool wasTyping = std::exchange(_wasTyping, Input::IsKeyboardClaimed());
  if (!Input::WentDown(Key::Escape) || wasTyping || Input::IsKeyboardClaimed() ||
      ui::InputField::KeyEndedEditThisFrame())
    return;
  if (_playerUI->isMobile() || _playerUI->isTuningGarage()) return;
  for (const Object* window : GetObject().Children() | std::views::reverse) {
    if (!window->IsActive()) continue;
    // A window of the kit has its close button at "Frame/Top/Close".
    const Object* close = window->Find("Frame/Top/Close");
    ui::Button* button = close && close->IsActive() ? close->Get<ui::Button>() : nullptr;
    if (button && button->IsInteractable()) button->Click();
    return;
  }
}

}  // namespace Velmora
