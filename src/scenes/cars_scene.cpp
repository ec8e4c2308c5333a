// The vehicle pools, and what a driver can switch, play and buy from the seat.

#include "player/player.h"
#include "player/player_ui.h"
#include "vehicles/car_controller.h"
#include "vehicles/hud/car_toggle_buttons.h"
#include "vehicles/hud/no_fuel_window.h"
#include "vehicles/hud/ui_music_player.h"
#include "vehicles/passengers/passengers_panel.h"

namespace Velmora {

void BuildCars(Player& player) {
  player.carController = std::make_shared<CarController>();
  CarToggleButtons::Build(player);
  player.uI_Music_Player = UI_Music_Player::Build(player);
  player.playerUI->noFuelWindow = NoFuelWindow::Build(player);
  player.playerUI->panelPlayersCar = PassengersPanel::Build(player);
}

}  // namespace Velmora
