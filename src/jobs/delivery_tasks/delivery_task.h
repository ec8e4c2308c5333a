#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "uikit/object_pool.h"

namespace Velmora {

class Collider;
class EnemyCar;
class Icon;
class Player;
class PopupTriggerArea;

// A trigger on the road that tells whether the player's car is inside it. A car has several colliders: it is inside
// from its first in to its last out.
class Marker : public Component {
 public:
  bool Entered() const { return _inside > 0; }

 private:
  void OnWake() override;
  void OnDisable() override { _inside = 0; }
  void Enter(Collider& other);
  void Exit(Collider& other);

  int _inside = 0;
};

enum class MarkerColor { Green = 0, Yellow = 1 };

// A stop marker of a tow errand. While the player's car is inside it at 10 km/h or less, the HUD's bar runs for 5 s,
// and when it is full the marker's action runs; faster stops the bar.
class TargetMarker : public Component {
 public:
  static constexpr float kStopSpeed = 10;   // km/h
  static constexpr float kStopSeconds = 5;  // of the bar

  // At a position of the scene; the HUD's waypoint of that colour leads there.
  void SetMarker(Vec3 position, MarkerColor color, std::function<void()> action);
  void DisableMarker();
  bool IsBarOurs() const { return _isBarOurs; }

  Ref<Player> player;
  Ref<Marker> _marker;  // the trigger, a child

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnProgressBarCompleted();

  std::function<void()> _currentAction;
  bool _isBarOurs = false;
};

// Where the broken-down car is picked up: it waits there, a model of another player's car, until it is loaded.
class TargetTruckPoint : public TargetMarker {
 public:
  // Places a car of the class "regular" of the shop at the point, and the marker at its marker point.
  void CreateCar(const class TargetPoint& point, std::function<void()> action);
  // Onto the tow truck: the waiting car goes, and the truck's platform shows it.
  void MoveCarToTruck();
  void RemoveCar();

  Ref<EnemyCar> _currentCar;
  int CurrentTargetCarId = -1;
};

class FinishTruckPoint : public TargetMarker {};

// A place where a car may wait: the car stands at this object, the marker at `MarkerPoint`.
class TargetPoint : public Component {
 public:
  Ref<Object> MarkerPoint;
};

// The start area of a task that may be started, from a pool: standing in it offers the task.
class TargetArea : public PooledObject {
 public:
  virtual void SetParent(Object& parent);

  Ref<PopupTriggerArea> _popupTriggerArea;
};

class StartTruckPoint : public TargetArea {};

// One tow errand, as placed in the world under the controller.
class DeliveryTask : public Component {
 public:
  bool Available() const { return Timer <= 0; }
  void SetMapIcon(Icon& icon);
  // Shown exactly while the task is available and does not run.
  void CheckIcon();

  int _id = -1;
  Ref<Object> _startPoint;
  std::vector<Ref<TargetPoint>> _targetPoints;
  Ref<Object> _finishPoint;
  Ref<TargetArea> _startArea;
  Ref<TargetPoint> _currentTargetPoint;
  Ref<Icon> _icon;
  bool Launched = false;
  int Reward = 0;
  double Timer = 0;  // seconds until it is available

 private:
  void OnFrame() override;
};

}  // namespace Velmora
