/*
 * Passes the player's switches on to his car: the engine switch works only while he sits in it,
 * the others whenever he has a car.
 */
#include "player/own_car.h"

#include "vehicles/car_player.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {

void OwnCar::EngineCarOnOff(bool enable) {
  if (!_inCar) return;
  car_Korvel->canControl = enable;
  car_Korvel->SetEngine(enable);
  car_Korvel->engineRunning = enable;
}

void OwnCar::ChangeSpoiler() {
  if (carPlayer) carPlayer->ToggleSpoiler();
}

void OwnCar::ChangeAirSuspension() {
  if (carPlayer) carPlayer->ToggleAirSuspension();
}

void OwnCar::ToggleCabriolet() {
  if (carPlayer) carPlayer->ToggleCabriolet();
}

}  // namespace Velmora
