#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "protocol/network.h"
#include "vehicles/display/display_car.h"

namespace Velmora {

class CarController;
class CarPlayer;
class Player;

// One display stand of a car showroom. It asks the server what it shows, puts that car on display and opens its zone
// while it has one.
class Stand : public Component {
 public:
  static constexpr int StopMoveLayer = 12;  // the displayed car's colliders stop whoever walks or drives into them
  static constexpr int kStandCount = 10;

  Stand(int id, Ref<Object> zone, CarController& cars) : _id(id), _popupTriggerArea(zone), _carController(&cars) {}

  // The live stand with that id, or null.
  static Stand* Find(int id);

  void GetData();
  void SetData(const StandData& data);
  void SpawnCar();

  int Id() const { return _id; }
  const std::optional<StandData>& Data() const { return _standData; }
  // The car on display; null while the stand has none.
  CarPlayer* DisplayedCar() const { return _car.Get(); }

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;
  Routine SpawnWhenLoaded();

  Ref<Player> _player;
  int _id;
  Ref<Object> _popupTriggerArea;
  CarController* _carController;
  std::optional<StandData> _standData;
  DisplayCar _car;
};

}  // namespace Velmora
