#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/object.h"

namespace Velmora {

class CarController;
class CarPlayer;
class UI_PanelCarInfo;
struct TuningData;

// A car that only stands on display: a local car in garage mode, which nobody drives. It lends its objects a display
// layer, and gives back the layers they had when it returns to its pool, so that the pool's next car is seen and
// collides again.
class DisplayCar {
 public:
  DisplayCar() = default;
  DisplayCar(const DisplayCar&) = delete;
  ~DisplayCar() { Release(); }

  // At the point's origin and as its child.
  CarPlayer& Spawn(CarController& cars, int carId, const TuningData& tuning, Object& point);
  // Every descendant of the car, not the car itself. Call it once the tuning is on.
  void SetChildLayers(int layer);
  // Only the objects that carry colliders.
  void SetColliderLayers(int layer);
  // Back to the pool. Nothing happens without a car.
  void Release();

  CarPlayer* Get() const;
  explicit operator bool() const { return Get() != nullptr; }

 private:
  void Lend(Object& object, int layer);

  Ref<CarPlayer> _car;
  std::vector<std::pair<Ref<Object>, int>> _layers;  // each object's own, before it was lent
  std::optional<int> _lentLayer;
};

// The figures of a car as it is tuned: speed, power, drive, seats, assists and mass. `exp` is what buying it earns.
void ShowCarFigures(UI_PanelCarInfo& panel, const CarPlayer& car, int carId, int seats, int exp = 0);

}  // namespace Velmora
