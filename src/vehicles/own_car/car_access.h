#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class Korvel_Camera;
class Player;
struct TuningData;

// How the player comes by a car, gets in, gets out and loses it again. The server decides each step: the plain methods
// ask for one, and those with a leading underscore carry out the answer. A refusal is simply no answer.
class CarAccess : public Component {
 public:
  // What the car ids below hold, besides the server's id of another player's car.
  static constexpr int kNoCar = -1;
  static constexpr int kOwnCar = -2;
  static constexpr int kNoSlot = -1;
  // Stored once the player has ever used the door button.
  static constexpr const char* kFirstDoorKey = "first_door";

  // Set by the scene.
  Ref<Player> player;
  Ref<Korvel_Camera> camera_Korvel;
  Ref<Object> KorvelCanvas_GO;  // the driving controls and the dashboard

  int enterCarId = kNoCar;                           // the car that the player sits in
  int enterCarIdTemp_1 = kNoCar;                     // the one that the door button offers
  int garage_select_car_id_SpawnCar_Temp = kNoSlot;  // where the spawned car came from
  // A passenger's call for help from another player's boat, pending until that ride ends.
  bool isSOS_EnemyCar = false;
  Vec3 isSOS_EnemyCar_pos;  // the rescue point, in the world

  // Getting in and out (car_access.cpp).
  void EnterCar();
  void ExitCar();
  void _EnterCar();
  void _ExitCar();
  // The server takes a delivery car away from under the player.
  void _ExitCarDelivery();
  void OpenCloseDoorCar();
  // A request went out less than a second ago, and the door buttons wait for its answer.
  bool IsAwaitingAnswer() const;
  // Whether there is land to step onto from the boat.
  bool CheckPositionOpenBoatButton();
  // Lifts and turns a stuck car, or puts a stranded boat back afloat.
  void RotateCar();
  // A passenger asks to be taken off another player's boat: after the teleport countdown the exit asks for the nearest
  // rescue point.
  void SOS_EnemyCar();
  // Where a passenger steps off another player's boat, locally: the rescue point when help was called, else the
  // landing found beside the boat, else nowhere.
  std::optional<Vec3> OtherBoatExitPoint() const;

  // Calling and removing the car (car_access_spawn.cpp).
  bool CanSpawnCar() const;
  // Asks for the car of a garage slot, on open ground near the character or near a local position.
  void SpawnCar(int slotIndex);
  void SpawnCar(int slotIndex, Vec3 position, Vec3 rotation);
  // Asks for an owned boat at a launch point (local) of a pier, afloat: the server's spawn answer puts it there. The
  // rentals hear of it from the spawn.
  void SpawnBoat(const Object& launchPoint, int boatId);
  // `position` is in the world. A driver stays at the wheel.
  void _SpawnCar(int carId, const TuningData& tuning, Vec3 position, Vec3 rotation);
  void RemoveCurrentCar();
  // A garage slot was emptied: its car goes, once the player has got out.
  void CheckCarToRemove(int slotId);
  void RemoveCarAfterSale();
  // The spawned car comes from the garage and is not on the market.
  bool IsCurrentCarAvailable() const;

 private:
  // Where to put the character down, in the world.
  struct Landing {
    Vec3 position;
    float yaw = 0;
  };

  void RequestExit(const Landing& landing);
  void LeaveOtherCar();
  void TakeTheWheel();
  void LeaveTheWheel();
  void SetFuelStationStatus(bool isEnable);
  void OnCarSpawned();

  std::optional<Landing> _requestedExit;
  std::optional<Landing> _boatLanding;
  std::optional<int> _currentSlotToRemove;
  // Frame clock.
  double _boatLandingTime = 0;
  double lastTimeSendSpawnToServer = 0;
  double lastTimeSendSpawn = 0;  // no car is asked for before this
};

}  // namespace Velmora
