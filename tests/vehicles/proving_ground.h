/*
 * Builds the simulated world in which vehicle tests run, and offers the calls that spawn, steer
 * and time a car. The constructor prepares content, settings and a flat ground; Spawn or Drive
 * must then set `car` before RunUntil or Position is used, as both read it. When a drive goes far,
 * RunUntil moves the car back to the middle and adds the distance to _origin, so Position stays
 * continuous.
 */
#pragma once

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/models/content_kinds.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_shape.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render_system.h"
#include "engine/services/services_system.h"
#include "player/layers.h"
#include "settings/game_settings.h"
#include "support/scene_test.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/driving/korvel_settings.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {

// An endless plain on which the catalogue's vehicles are driven with the keyboard.
class ProvingGround : public SceneTest {
 protected:
  ProvingGround() {
    RegisterContentKinds();
    // Built here rather than with the other members, so that the content kinds are registered
    // first.
    cars.emplace();
    Layers::ApplyCollisionMatrix();
    Korvel_Settings::Instance() = {};
    GameSettings::Instance().SetControlSensitivity(0.5f, 1);
    const HeightField plain{.resolution = 65, .size = Vec2(kPlainSize), .heights = std::vector<float>(65 * 65)};
    // The offset centres the plain on the origin, from -2000 to 2000 m along x and z.
    ground = Object::Create("Ground").Add<MeshCollider>(CollisionShape::FromHeights(plain),
                                                        Vec3(-kPlainSize / 2, 0, -kPlainSize / 2));
    Pave(GroundMaterials::kAsphalt);
  }
  ~ProvingGround() override { services.StopLoading(); }

  void Pave(const char* material) { ground->SetMaterial(PhysicsMaterial::Named(material)); }

  // Parked at the origin, facing +z.
  Korvel_VehicleController& Spawn(int carId) {
    CarPlayer& spawned = cars->SpawnPlayerCar(carId, Vec3(), Quat(), false, true);
    spawned.SetTuning(nullptr);
    car = spawned.CarControllerKorvel;
    RunFor(1);
    return *car;
  }

  // The same with a driver, and the engine running.
  Korvel_VehicleController& Drive(int carId) {
    Spawn(carId).canControl = true;
    car->SetEngine(true);
    // Longer than the second for which the starter cranks, so the engine is running on return.
    RunFor(1.5);
    return *car;
  }

  // Holds exactly these keys.
  static void Hold(std::initializer_list<Key> keys) {
    for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::Space, Key::LeftShift}) {
      const bool down = std::ranges::count(keys, key) > 0;
      if (down != Input::Held(key)) Input::Post(KeyEvent{key, down});
    }
  }

  // Seconds until the condition holds; the limit if it never does.
  double RunUntil(const std::function<bool()>& condition, double limit) {
    const double start = Time::Now();
    // The condition is tried before the first frame, so one that holds already gives 0. The origin
    // moves once the car is about 1333 m out, before the edge at 2000 m; nothing else calls
    // ShiftOrigin.
    while (!condition() && Time::Now() - start < limit) {
      RunFrames();
      if (Length(car->GetObject().Position()) > kPlainSize / 3) ShiftOrigin();
    }
    return Time::Now() - start;
  }

  // In the world, wherever the origin has moved to.
  Vec3 Position() const { return car->GetObject().Position() + _origin; }

  // The systems are declared before `cars`, `ground` and `car`, so those three are destroyed
  // first, while the systems still exist.
  ServicesSystem services;
  InputSystem input;
  AudioSystem audio{AudioOutput::None};
  PhysicsSystem physics;
  AnimationSystem animation;
  RenderSystem render{{Display::Headless}};
  std::optional<CarController> cars;
  Ref<Collider> ground;
  Ref<Korvel_VehicleController> car;

 private:
  static constexpr float kPlainSize = 4000;

  void ShiftOrigin() {
    // Only the horizontal part moves, so the car keeps its height. From z = 1400 it goes to 0
    // while _origin grows by 1400, and Position gives the same point as before.
    const Vec3 shift = Horizontal(car->GetObject().Position());
    car->GetObject().Translate(-shift);
    _origin += shift;
    Physics::ShiftOrigin(shift);
  }

  Vec3 _origin;
};

}  // namespace Velmora
