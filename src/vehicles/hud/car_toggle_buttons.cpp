/*
 * Builds three HUD buttons and matches them to the player's car on each frame. A click only calls
 * the toggle on the player; the lit state is read back from the car afterwards, so a button never
 * keeps a state of its own. Each row of _toggles pairs a button with the two CarPlayer questions
 * that decide whether it is shown and lit.
 */
#include "vehicles/hud/car_toggle_buttons.h"

#include "engine/ui/kit.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "vehicles/car_player.h"

namespace Velmora {

CarToggleButtons& CarToggleButtons::Build(Player& player) {
  constexpr float kSize = 56;
  // The component sits on the player UI's object, not on a button, so hiding the buttons does not
  // stop it.
  auto& view = player.playerUI->GetObject().Add<CarToggleButtons>();
  view._player = player;

  const auto add = [&](const char* name, const char* icon, Key key, void (OwnCar::*toggle)()) -> Ref<ui::Button> {
    const auto button = ui::HudButton(player.playerUI->hud.toggles, name, icon, kSize).Hidden();
    AddShortcut(*button, key);
    // The member pointer is captured by value because it is a parameter of `add`, which has
    // returned by the time of a click.
    button->OnClick.Subscribe(&view, [&player, toggle] { std::invoke(toggle, player); });
    return button;
  };
  view._toggles = {
      // K, since G opens the gestures, whose button the HUD shows in a car too.
      {add("Spoiler", "air", Key::K, &OwnCar::ChangeSpoiler), &CarPlayer::CanToggleSpoiler, &CarPlayer::SpoilerEnabled},
      {add("AirSuspension", "unfold_more", Key::H, &OwnCar::ChangeAirSuspension), &CarPlayer::CanToggleAirSuspension,
       &CarPlayer::AirSuspensionEnabled},
      {add("Roof", "wb_sunny", Key::O, &OwnCar::ToggleCabriolet), &CarPlayer::CanToggleCabriolet,
       &CarPlayer::CabrioletIsOpen}};
  return view;
}

void CarToggleButtons::EnableCarToggleButtons() {
  // Null on foot, which hides all the buttons below without asking a car anything.
  const CarPlayer* car = _player->InCar() ? _player->carPlayer.Get() : nullptr;
  for (const Toggle& toggle : _toggles) {
    toggle.button->SetActive(car && std::invoke(toggle.isOffered, car));
    if (car) toggle.button->SetSelected(std::invoke(toggle.isOn, car));
  }
}

}  // namespace Velmora
