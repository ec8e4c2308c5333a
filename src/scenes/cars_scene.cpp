#include "player/player.h"
#include "vehicles/car_controller.h"

namespace Velmora {

void BuildCars(Player& player) { player.carController = std::make_unique<CarController>(); }

}  // namespace Velmora
