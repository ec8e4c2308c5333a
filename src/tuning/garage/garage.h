#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Velmora {

class Camera;
class GarageCamera;
class Texture;

// The stage on which the phone's garage and other screens show a car: a floor, a turning camera and its picture.
// Everything on it lies on the preview layer, which no other camera draws.
class Garage : public Component {
 public:
  enum class GarageType { Regular = 0, CarMarket = 1 };

  static constexpr float BaseCameraHeight = 1.319f;  // metres
  static constexpr float HighCameraHeight = 2.0f;    // for tall vehicles

  // Far from everything else; it does not follow the floating origin, since nothing else can see it.
  static Garage& Build();

  void ShowGarage() { ShowGarage(GarageType::Regular); }
  void ShowGarage(GarageType type);
  void HideGarage();
  // Tall vehicles are filmed from higher up.
  void SetCameraHeight(int carId);

  Ref<Object> garage_car_spawn;  // where the car stands
  Ref<Camera> cameraGarage;
  Ref<GarageCamera> orbit;
  std::shared_ptr<Texture> picture;  // what the camera films
  Ref<Object> _regularGarage;
  Ref<Object> _carMarketGarage;
};

}  // namespace Velmora
