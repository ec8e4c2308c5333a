#include "vehicles/own_car/own_car.h"

#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {

void OwnCar::SetInCar(bool inCar) {
  if (std::exchange(_inCar, inCar) != inCar) (inCar ? OnEnterCar : OnExitCar)();
}

void OwnCar::EngineCarOnOff(bool enable) {
  if (!_inCar) return;
  car_Korvel->canControl = enable;
  car_Korvel->SetEngine(enable);
  car_Korvel->engineRunning = enable;
}

}  // namespace Velmora
