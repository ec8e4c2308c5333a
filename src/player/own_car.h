#pragma once

#include <utility>

#include "engine/core/event.h"

namespace Velmora {

class CarAccess;
class CarPlayer;
class Korvel_VehicleController;
class Object;
class RigidBody;

// The part of Player that says which car is the player's own, and whether they are driving it. The methods that act
// on the car are the cars' own (vehicles/own_car/own_car.cpp), and only they and what lies above them call those.
class OwnCar {
 public:
  // Getting in and out, and asking for a car.
  Ref<CarAccess> carAccess;

  // All empty while no own car is spawned.
  Ref<Object> car;
  Ref<CarPlayer> carPlayer;
  Ref<Korvel_VehicleController> car_Korvel;
  Ref<RigidBody> rigid;
  int car_id = -1;                // in the catalogue
  bool isRentalCarSpawn = false;  // the last spawn request was for a rented car

  Event<> OnEnterCar;
  Event<> OnExitCar;
  Event<> OnRefuel;
  // The server has spawned the player a car, rented or not.
  Event<> OnCarSpawned;

  bool IsCar() const { return static_cast<bool>(car); }
  bool InCar() const { return _inCar; }
  // Raises the matching event on a change.
  void SetInCar(bool inCar) {
    if (std::exchange(_inCar, inCar) != inCar) (inCar ? OnEnterCar : OnExitCar)();
  }
  // Says that the tank has been filled, for whatever counts refuels.
  void Refuel() { OnRefuel(); }
  // Starts or stops the engine, and gives or takes the controls with it. Does nothing on foot.
  void EngineCarOnOff(bool enable);
  // The HUD's car toggles, for the present car; nothing without one.
  void ChangeSpoiler();
  void ChangeAirSuspension();
  void ToggleCabriolet();

 private:
  bool _inCar = false;
};

}  // namespace Velmora
