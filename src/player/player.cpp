#include "player/player.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "tuning/tuning_controller.h"
#include "vehicles/cameras/korvel_camera.h"
#include "vehicles/car_controller.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {

Player::Player() : TuningController(std::make_unique<Velmora::TuningController>()) {}
Player::~Player() = default;

Ref<Player> Player::instance() {
  static Ref<Player> _instance;
  if (_instance && _instance->GetObject().IsShown()) return _instance;

  const Object* tagged = Object::FindWithTag(kTag);
  _instance = tagged ? tagged->Get<Player>() : nullptr;
  if (tagged && !_instance) Log::Error("_instance == null");
  return _instance;
}

Ref<Object> Player::GetTransformPlayer() const { return InCar() ? car : transform_PlayerController; }

Ref<Camera> Player::cameraActive_Camera() const {
  const bool isRiding = carAccess->enterCarId >= 0;  // in another player's car
  return InCar() || isRiding ? carAccess->camera_Korvel->GetCamera() : ThirdPerson_Camera;
}

Object& Player::cameraActive() const { return cameraActive_Camera()->GetObject(); }

}  // namespace Velmora
