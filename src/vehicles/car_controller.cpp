/*
 * Serves vehicles by catalogue id. PoolsOf turns a spec into templates and pools on first use, and
 * later spawns of that id draw from them. The shortest SpawnPlayerCar does the shared preparation;
 * the other overloads build on it and then place the car, relying on the physics pause that it has
 * begun. Remote cars come straight from their pool and get at most a pose.
 */
#include "vehicles/car_controller.h"

#include "engine/core/log.h"
#include "player/layers.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/car_data.h"
#include "vehicles/driving/korvel_scene_manager.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/enemy_car.h"
#include "vehicles/sounds/car_audio_source.h"
#include "vehicles/templates/car_templates.h"

namespace Velmora {
namespace {

constexpr int kReadyAudioSources = 6;

const CarSpec& SpecOf(int id) {
  const CarSpec* spec = CarData::BuiltIn().GetSpecById(id);
  if (!spec) throw std::out_of_range(fmt::format("The catalogue has no vehicle {}", id));
  return *spec;
}

}  // namespace

// Defined here, so the header needs only the name. The templates are kept beside the pools because
// GetKorvelCarController reads figures from them without spawning a car.
struct CarController::Pools {
  explicit Pools(const CarTemplates& made)
      : templates(made), local(*made.PlayerCar, 0, nullptr), remote(*made.RemoteCar, 0, nullptr) {}

  CarTemplates templates;
  ObjectPool local;
  ObjectPool remote;
};

CarController::CarController() : CarAudioSourcePool(CarAudioSource::CreateTemplate(), kReadyAudioSources, nullptr) {}

// Defaulted here and not in the header, because destroying the map's unique_ptr<Pools> needs the
// complete type.
CarController::~CarController() = default;

CarController::Pools& CarController::PoolsOf(int id) {
  // SpecOf runs before emplace, so an unknown id throws and leaves no empty entry behind.
  if (!_pools.contains(id))
    _pools.emplace(id, std::make_unique<Pools>(BuildCarTemplates(SpecOf(id), CarAudioSourcePool)));
  return *_pools.at(id);
}

bool CarController::HasCar(int id) const { return CarData::BuiltIn().GetSpecById(id) != nullptr; }

const CarSpec& CarController::GetCarSpec(int id) const {
  // Only logs; the throw comes from SpecOf below. GetTypeCar goes to SpecOf directly and so throws
  // without this message.
  if (!HasCar(id)) Log::Error("Машина не добавлена в спеки");
  return SpecOf(id);
}

CarType CarController::GetTypeCar(int id) const { return SpecOf(id).Type; }

std::vector<const CarSpec*> CarController::GetCarSpecsWithoutWorkAndBoatCars() const {
  std::vector<const CarSpec*> cars;
  for (const CarSpec& spec : CarData::BuiltIn().Specs) {
    // The pointers lead into the catalogue's own list, so callers must not delete them.
    if (spec.Type != CarType::Boat && spec.Type != CarType::Work) cars.push_back(&spec);
  }
  return cars;
}

const Korvel_VehicleController& CarController::GetKorvelCarController(int id) {
  // May build the model's templates and pools, which is why this getter is not const.
  return *PoolsOf(GetCarSpec(id).Id).templates.PlayerCar->CarControllerKorvel;
}

CarPlayer& CarController::SpawnPlayerCar(int id, bool isGarage, bool registerAsPlayerVehicle) {
  auto& car = dynamic_cast<CarPlayer&>(PoolsOf(id).local.GetDisabledObject());
  // Set before the object is switched on, so whatever runs on activation already sees the right
  // value.
  car.CarControllerKorvel->isGarage = isGarage;
  // It may last have stood in a showroom.
  car.GetObject().SetParent(nullptr);
  car.GetObject().SetLayerOfTree(Layers::kCarCollision);
  car.GetObject().SetActive(true);
  // Must follow SetActive, since TeleportFix returns at once for a car that is not shown.
  car.TeleportFix();
  if (!isGarage && registerAsPlayerVehicle) Korvel_SceneManager::Instance().RegisterPlayer(*car.CarControllerKorvel);
  return car;
}

CarPlayer& CarController::SpawnPlayerCar(int id, Vec3 position, Quat rotation, bool isGarage,
                                         bool registerAsPlayerVehicle) {
  CarPlayer& car = SpawnPlayerCar(id, isGarage, registerAsPlayerVehicle);
  // The bodies are still kinematic from TeleportFix, so the jump happens before physics resumes in
  // the next frame.
  car.GetObject().SetPose(position, rotation);
  return car;
}

CarPlayer& CarController::SpawnPlayerCar(int id, Vec3 position, Vec3 euler, bool isGarage,
                                         bool registerAsPlayerVehicle) {
  return SpawnPlayerCar(id, position, FromEuler(euler), isGarage, registerAsPlayerVehicle);
}

CarPlayer& CarController::SpawnPlayerCar(int id, Object& parent, bool savePosition, bool isGarage,
                                         bool registerAsPlayerVehicle) {
  CarPlayer& car = SpawnPlayerCar(id, isGarage, registerAsPlayerVehicle);
  car.GetObject().SetParent(&parent);
  // Comes after SetParent, because a local pose is measured from the parent.
  if (!savePosition) car.GetObject().SetLocalPose({}, {});
  return car;
}

EnemyCar& CarController::SpawnRemoteCar(int id) { return PoolsOf(id).remote.GetObject<EnemyCar>(); }

EnemyCar& CarController::SpawnRemoteCar(int id, Vec3 position, Quat rotation) {
  EnemyCar& car = SpawnRemoteCar(id);
  car.GetObject().SetPose(position, rotation);
  return car;
}

EnemyCar& CarController::SpawnRemoteCar(int id, Vec3 position, Vec3 euler) {
  return SpawnRemoteCar(id, position, FromEuler(euler));
}

}  // namespace Velmora
