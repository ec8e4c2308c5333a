#pragma once

#include <map>
#include <memory>

#include "uikit/object_pool.h"
#include "vehicles/catalogue/car_spec.h"

namespace Velmora {

class CarPlayer;
class EnemyCar;
class Korvel_VehicleController;

// Hands out the scene's vehicles, from one pool of driven and one of remote copies for each entry of the catalogue.
// A model is read when it is first asked for. An id that the catalogue lacks throws std::out_of_range: test one that
// came from outside with HasCar.
class CarController {
 public:
  CarController();
  ~CarController();

  bool HasCar(int id) const;
  const CarSpec& GetCarSpec(int id) const;
  CarType GetTypeCar(int id) const;
  std::string GetBodyIcon(int carId, int bodyId) const { return GetCarSpec(carId).GetBodyIcon(bodyId); }
  std::string GetBodyName(int carId, int bodyId) const { return GetCarSpec(carId).GetBodyName(bodyId); }
  std::vector<const CarSpec*> GetCarSpecsWithoutWorkAndBoatCars() const;
  // The template's, for its figures.
  const Korvel_VehicleController& GetKorvelCarController(int id);

  // The car is shown, and has its type; call SetTuning next. A garage car is never the player's vehicle.
  CarPlayer& SpawnPlayerCar(int id, bool isGarage = false, bool registerAsPlayerVehicle = true);
  CarPlayer& SpawnPlayerCar(int id, Vec3 position, Quat rotation, bool isGarage, bool registerAsPlayerVehicle);
  CarPlayer& SpawnPlayerCar(int id, Vec3 position, Vec3 euler, bool isGarage, bool registerAsPlayerVehicle);
  // At the parent's origin, unless `savePosition`.
  CarPlayer& SpawnPlayerCar(int id, Object& parent, bool savePosition, bool isGarage, bool registerAsPlayerVehicle);

  EnemyCar& SpawnRemoteCar(int id);
  EnemyCar& SpawnRemoteCar(int id, Vec3 position, Quat rotation);
  EnemyCar& SpawnRemoteCar(int id, Vec3 position, Vec3 euler);

 private:
  struct Pools;

  Pools& PoolsOf(int id);

  ObjectPool CarAudioSourcePool;  // lent to remote vehicles
  std::map<int, std::unique_ptr<Pools>> _pools;
};

}  // namespace Velmora
