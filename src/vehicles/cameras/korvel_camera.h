#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "vehicles/cameras/roadside_cameras.h"

namespace Velmora {

class Camera;
class Korvel_HoodCamera;
class Korvel_VehicleController;
struct Collision;

enum class CameraMode { TPS = 0, FPS = 1, WHEEL = 2, FIXED = 3, CINEMATIC = 4, TOP = 5 };

// The camera that follows a vehicle. It remembers only angles and offsets from it, so an origin shift or a teleport
// needs no word to it.
class Korvel_Camera : public Component {
 public:
  static constexpr CallOrder kOrder = CallOrder::Camera;

  explicit Korvel_Camera(Camera& camera);

  Ref<Korvel_VehicleController> playerCar;
  CameraMode cameraMode = CameraMode::TPS;
  // Metres: behind and above the point that it looks at, and that point's offset from the vehicle.
  float TPSDistance = 6;
  float TPSHeight = 1.2f;
  Vec3 TPSOffset{0, 1.2f, 0};
  float hoodCameraFOV = 65;

  // Degrees by which the player has looked around.
  float orbitX = 0;
  float orbitY = 0;
  float orbitXSpeed = 100;
  float orbitYSpeed = 100;

  Ref<Camera> GetCamera() const { return _camera; }
  // Follows the vehicle of this object, starting squarely behind it. One without a controller is another player's.
  void SetTarget(Object& vehicle);
  // The next mode. Boats and other players' cars are only seen from behind.
  void ChangeCamera();
  // A finger has moved this many pixels over the view.
  void OnDrag(Vec2 delta);

  void OnWake() override;
  void OnAfterFrame() override;
  void OnDisable() override;

 private:
  CameraSubject ReadSubject();
  void ReadInput();
  void Orbit(Vec2 amount);
  void OnCollision(Korvel_VehicleController& car, const Collision& collision);
  CameraView View(const CameraSubject& subject);
  CameraView ChaseView(const CameraSubject& subject);
  // In the vehicle's space: beside its front left wheel, outside the body.
  Vec3 BesideFrontWheel() const;
  // From the point looked at to the chase camera, raised by that many degrees.
  Vec3 ChaseReach(float lift) const;

  Ref<Camera> _camera;
  Ref<Object> _target;
  Ref<Korvel_HoodCamera> _hoodCam;
  FixedCamera _fixedCamera;
  CinematicCamera _cinematicCamera;

  std::optional<Vec3> _lastTargetPosition;
  float _speed = 0;  // km/h, smoothed
  // Degrees, trailing the vehicle's own.
  float _heading = 0;
  float _pitch = 0;
  float _clearShare = 1;  // of the chase distance that scenery leaves free
  float _lift = 0;        // degrees by which the camera has climbed to see over the car
  float _secondsSinceOrbit = 0;
  float _shake = 0;  // degrees
};

// A switched-off object with a camera that follows vehicles.
Korvel_Camera& MakeVehicleCamera(std::string name);

}  // namespace Velmora
