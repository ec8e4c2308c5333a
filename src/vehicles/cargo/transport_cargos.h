#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class Collider;
class EnemyCar;

// The kinds of cargo that a forklift lifts, by the index that the vehicle shows and reports.
enum class ForkCargoType : int {
  None = 0,
  BigBox1 = 1,
  BigBox2 = 2,
  Bags1 = 3,
  Bags2 = 4,
  Barrels1 = 5,
  Barrels2 = 6,
  Boxes1 = 7
};
// What a loader's bucket holds.
enum class BobcatCargoType : int { None = 0, Soil = 1 };

// One cargo object, in a stack at a site or on a vehicle: showing it shows its object.
class Cargo : public Component {
 public:
  // The kind that a vehicle shows when this cargo is loaded: 0 for the base kind.
  virtual int CargoTypeIndex() const { return 0; }
  void Enable();
  void Disable();
};

namespace Forklift {
// A pallet of one of the forklift's kinds.
class Cargo : public Velmora::Cargo {
 public:
  ForkCargoType _forkCargoType = ForkCargoType::None;
  int CargoTypeIndex() const override { return static_cast<int>(_forkCargoType); }
};
}  // namespace Forklift

namespace Bobcat {
// A bucketful for the loader.
class Cargo : public Velmora::Cargo {
 public:
  BobcatCargoType _bobcatCargoType = BobcatCargoType::None;
  int CargoTypeIndex() const override { return static_cast<int>(_bobcatCargoType); }
};
}  // namespace Bobcat

// The cargo shown on a vehicle: the component on its load object (`Korvel_VehicleController::loadObject`). Entry n - 1
// of the list shows cargo type index n; 0 shows nothing.
class TransportCargos : public Component {
 public:
  std::vector<Ref<Cargo>> _cargos;
  Event<> OnShow;
  Event<> OnHide;

  int CurrentCargoTypeIndex() const { return _currentCargoTypeIndex; }
  virtual void ShowCargo(int cargoTypeIndex);
  virtual void HideCargo();

 protected:
  int _currentCargoTypeIndex = 0;
};

class ForkCargo : public TransportCargos {
 public:
  ForkCargoType CurrentForkCargo() const { return static_cast<ForkCargoType>(_currentCargoTypeIndex); }
};

class BobcatCargo : public TransportCargos {
 public:
  BobcatCargoType CurrentBobcatCargo() const { return static_cast<BobcatCargoType>(_currentCargoTypeIndex); }
};

// A tow truck's platform: cargo type index n stands for the model of car id n - 1, taken from the other players' car
// pool and parked on the platform.
class TowTruckCargo : public TransportCargos {
 public:
  void ShowCargo(int cargoTypeIndex) override;
  void HideCargo() override;

  Ref<EnemyCar> _currentCar;

 private:
  void OnDestroy() override;
};

// A forklift's fork: up with a load, down without. Heights are local metres.
class Fork : public Component {
 public:
  static constexpr float kUp = 0.5f;
  static constexpr float kDown = 0.068f;

  Ref<Collider> _collider;  // off while loaded, so the load rides clear; may be empty
  Ref<ForkCargo> _forkCargo;

  void PullUp();
  void PullDown();

 private:
  void OnWake() override;
};

// A loader's wheel: keeps its parent upright to the body whichever way the body has swung, at the end of each frame.
class BobcatWheel : public Component {
 public:
  // The parent's new Euler angles, in degrees, for angles read from it.
  static Vec3 Upright(Vec3 parentEuler);

 private:
  void OnAfterFrame() override;
};

}  // namespace Velmora
