/*
 * Shows and hides what a vehicle carries, by a cargo type index where 0 means nothing. The plain
 * display switches its prepared cargo objects on and off and raises OnShow and OnHide, to which a
 * fork subscribes in order to move and to switch its collider. The tow truck's display borrows a
 * car from the player's car controller instead and hands it back when hidden or destroyed. Loader
 * wheels are straightened separately, after each frame.
 */
#include "vehicles/cargo/transport_cargos.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "player/player.h"
#include "vehicles/car_controller.h"
#include "vehicles/enemy_car.h"

namespace Velmora {

void Cargo::Enable() { GetObject().SetActive(true); }
void Cargo::Disable() { GetObject().SetActive(false); }

void TransportCargos::ShowCargo(int cargoTypeIndex) {
  // Asking for the kind already shown changes nothing and raises no event.
  if (cargoTypeIndex == _currentCargoTypeIndex) return;
  for (const Ref<Cargo>& cargo : _cargos) {
    if (cargo) cargo->Disable();
  }
  _currentCargoTypeIndex = cargoTypeIndex;
  if (cargoTypeIndex > 0) {
    // Kind n sits at entry n - 1: with seven cargos, index 7 shows entry 6 and index 8 only logs.
    if (cargoTypeIndex <= std::ssize(_cargos) && _cargos[cargoTypeIndex - 1]) {
      _cargos[cargoTypeIndex - 1]->Enable();
    } else {
      Log::Warning("{} has no cargo of kind {}", GetObject().Path(), cargoTypeIndex);
    }
  }
  OnShow();
}

void TransportCargos::HideCargo() {
  for (const Ref<Cargo>& cargo : _cargos) {
    if (cargo) cargo->Disable();
  }
  _currentCargoTypeIndex = 0;
  OnHide();
}

void TowTruckCargo::ShowCargo(int cargoTypeIndex) {
  if (cargoTypeIndex <= 0 || cargoTypeIndex == _currentCargoTypeIndex) return;
  const Ref<Player> player = Player::instance();
  // Checked before the old car is hidden, so a refused car leaves the present one on the platform.
  // Index 4 asks for car 3.
  if (!player || !player->carController || !player->carController->HasCar(cargoTypeIndex - 1)) {
    return Log::Warning("The tow truck cannot carry car {}", cargoTypeIndex - 1);
  }
  // Must come before the new index is stored, since HideCargo resets the index to 0.
  HideCargo();
  _currentCargoTypeIndex = cargoTypeIndex;
  EnemyCar& car = player->carController->SpawnRemoteCar(cargoTypeIndex - 1);
  car.SetEnabled(false);  // a model that stands still
  car.SetTuning(nullptr);
  car.GetObject().SetParent(&GetObject(), Keep::LocalPose);
  car.GetObject().SetLocalPose({0, car.carUpY, 0}, Quat(1, 0, 0, 0));
  _currentCar = Ref<EnemyCar>(&car);
}

void TowTruckCargo::HideCargo() {
  if (!_currentCar || _currentCargoTypeIndex == 0) return;
  // Detached before its release, so the car does not go back while still a child of the platform.
  _currentCar->GetObject().SetParent(nullptr);
  _currentCar->Release();
  _currentCargoTypeIndex = 0;
  _currentCar = nullptr;
}

// Hands the borrowed car back when the platform is destroyed while loaded.
void TowTruckCargo::OnDestroy() {
  if (_currentCar) HideCargo();
}

void Fork::OnWake() {
  if (!_forkCargo) _forkCargo = Ref<ForkCargo>(GetObject().GetInChildren<ForkCargo>(Search::All));
  if (!_forkCargo) return Log::Warning("The fork {} has no cargo under it", GetObject().Path());
  // From here on the fork follows the display's events, with no polling.
  _forkCargo->OnShow.Subscribe(this, &Fork::PullUp);
  _forkCargo->OnHide.Subscribe(this, &Fork::PullDown);
}

void Fork::PullUp() {
  const Vec3 at = GetObject().LocalPosition();
  GetObject().SetLocalPosition({at.x, kUp, at.z});
  if (_collider) _collider->SetEnabled(false);
}

void Fork::PullDown() {
  const Vec3 at = GetObject().LocalPosition();
  GetObject().SetLocalPosition({at.x, kDown, at.z});
  if (_collider) _collider->SetEnabled(true);
}

// Pitch and roll are only brought into 0 to 360, while yaw snaps to 0 or 180, whichever is nearer.
// The second fmod is for negative angles: -100 becomes 260, which gives 180. Exactly 90 or 270
// gives 0.
Vec3 BobcatWheel::Upright(Vec3 parentEuler) {
  auto positive = [](float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); };
  const float yaw = positive(parentEuler.y);
  return {positive(parentEuler.x), yaw > 90 && yaw < 270 ? 180.0f : 0.0f, positive(parentEuler.z)};
}

void BobcatWheel::OnAfterFrame() {
  Object* parent = GetObject().Parent();
  // In the vehicle's frame: what the parent has been turned by is the steering, which a loader does not show.
  if (parent) parent->SetLocalEuler(Upright(parent->LocalEuler()));
}

}  // namespace Velmora
