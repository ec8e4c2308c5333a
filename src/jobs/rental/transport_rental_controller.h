#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/services/content_handle.h"
#include "jobs/catalogue/transport_rental_data.h"

namespace Velmora {

class Player;
class Work;
struct TextAsset;

// A cargo truck rented at a truck driver's site: the rentable trucks, the rental's start through the server's car
// spawn, the charge at the start and at each further minute, and the rental's end. Its state and end event are public:
// the warehouse cargo reads which truck is rented.
class TransportRentalController : public Component {
 public:
  static constexpr double kChargeSeconds = 60;
  static constexpr float kSpawnLift = 0;  // the server's car spawn lifts the truck itself

  explicit TransportRentalController(Ref<Player> player) : _player(player) {}

  // Starts a rental of the truck at a random spawn point of the site's first task.
  void RentalTruck(const TransportRentalData& data, const Work& site);
  // Sends the charge that is due.
  void Spend();
  // Ends the rental: the rented truck is taken away.
  void EndRent();
  // Asks the server for the rented truck at a place in the scene.
  void SpawnRentalTruck(int carId, Vec3 position, Vec3 euler);

  // The charges that are due by the time a rental has run, the first at its start.
  static int ChargesDue(double seconds) { return static_cast<int>(seconds / kChargeSeconds) + 1; }

  int _countSpends = 0;
  std::vector<TransportRentalData> TransportRentalDatas;  // cheapest first
  TransportRentalData CurrentData;
  float Timer = 0;  // seconds since the rental started
  bool IsRent = false;
  Event<> OnStartRental;
  Event<> OnEndRental;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnLoaded();
  void OnCarSpawned();
  void EndRentalCar();

  Ref<Player> _player;
  ContentHandle _loading;
  bool _awaitingTruck = false;  // asked for, and not spawned yet
  bool _removeOnExit = false;
};

}  // namespace Velmora
