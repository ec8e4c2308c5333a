/*
 * Sets up the ground, the simulation systems, the car controller and a local host for the
 * materials that vehicle tests share. The constructor puts the files on the host before it loads
 * the catalogue and adds the material loader. Tests then spawn cars, and call WaitForPaint before
 * they look at colours.
 */
#pragma once

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/models/content_kinds.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/services/built_in.h"
#include "engine/services/catalogue.h"
#include "engine/services/content.h"
#include "engine/services/files.h"
#include "player/layers.h"
#include "settings/graphics/bundle_material_loader.h"
#include "support/test_host.h"
#include "support/ui_test.h"
#include "vehicles/base/car_base.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/enemy_car.h"

namespace Velmora {

// Level ground on which the catalogue's vehicles are spawned, and a host for their materials.
class CarYard : public UiTest {
 public:
  static constexpr int kSaloon = 1, kElectric = 3, kRoadster = 6, kSupercar = 7, kBoat = 20;

  explicit CarYard(Display display = Display::Headless) : UiTest(display) {
    RegisterContentKinds();
    Layers::ApplyCollisionMatrix();
    // The box is 2 high and centred 1 below the origin, so its top lies at height 0.
    Object::Create("Ground").Add<BoxCollider>(Vec3(400, 2, 400), kDown).GetObject().SetLayer(Layers::kRoad);

    const auto hosted = ExecutableFolder().parent_path() / "content/files/Cars/Materials";
    Catalogue catalogue;
    for (const std::string name : {"Paint", "Accent", "Glass", "Rim", "Tread"}) {
      // These paths are served from the host's root, although the catalogue itself is under
      // /Desktop.
      catalogue.entries["Cars/Materials/" + name].path = name + ".glb";
      _host.Serve("/" + name + ".glb", ReadFile(hosted / (name + ".glb")).value());
    }
    _host.Serve("/Desktop/catalogue.json", catalogue.ToJson());
    _catalogue = Content::LoadCatalogue(_host.Url("/Desktop/catalogue.json"));
    Object::Create("Materials").Add<BundleMaterialLoader>();
  }
  // A destructor's body runs before the members are destroyed, so loading stops while _host still
  // exists.
  ~CarYard() override { services.StopLoading(); }

  CarPlayer& Spawn(int id, const TuningData* tuning = nullptr, Vec3 position = {}) {
    CarPlayer& car = cars.SpawnPlayerCar(id, position, Quat(), false, true);
    // This is called for null too, which brings a reused car back to its template.
    car.SetTuning(tuning);
    return car;
  }

  EnemyCar& SpawnRemote(int id, const TuningData* tuning = nullptr, Vec3 position = {}) {
    EnemyCar& car = cars.SpawnRemoteCar(id, position, Quat());
    car.SetTuning(tuning);
    return car;
  }

  // Until the materials have arrived and been painted.
  void WaitForPaint() {
    RunFor(0.4);
    Settle();
    RunFor(0.4);
  }

  // Members are destroyed in reverse order, so the cars go before the systems declared above them.
  PhysicsSystem physics;
  AnimationSystem animation;
  AudioSystem audio{AudioOutput::Loopback};
  CarController cars;

 private:
  TestHost _host;
  ContentHandle _catalogue;
};

}  // namespace Velmora
