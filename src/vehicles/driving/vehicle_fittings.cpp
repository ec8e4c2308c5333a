/*
 * Shows the car's state on its lights, lamps and steering wheel every frame, and writes the
 * headlight and indicator states back to the controller. Lamps are looked up by name only when
 * their state changes, while the steering wheel is kept once found.
 */
#include "vehicles/driving/vehicle_fittings.h"

#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

// A sharp turn at town speed (km/h) is signalled.
constexpr float kIndicatedSteer = 0.6f;
constexpr float kIndicatedSpeed = 40;

void SetActiveByName(Object& object, std::string_view name, bool active) {
  // Nothing below a match is searched, but its siblings are, so several lamps of one name switch
  // together.
  if (object.Name() == name) return object.SetActive(active);
  for (Object* child : object.Children()) SetActiveByName(*child, name, active);
}

}  // namespace

VehicleFittings::VehicleFittings(Korvel_VehicleController& car, Light& headlight) : _car(car), _headlight(headlight) {}

void VehicleFittings::OnFrame() {
  Korvel_VehicleController& car = *_car;
  car.headlightsOn = car.engineRunning && !car.isGarage;
  _headlight->SetEnabled(car.headlightsOn);
  ShowLamps(car.canControl && car.brakeInput > 0.1f, car.engineRunning && car.direction == -1);

  const bool turning = std::abs(car.steerInput) > kIndicatedSteer && car.speed < kIndicatedSpeed;
  car.indicators = !turning ? Indicators::Off : car.steerInput < 0 ? Indicators::Left : Indicators::Right;
  if (car.canControl) TurnSteeringWheel();
}

void VehicleFittings::OnDisable() { _headlight->SetEnabled(false); }

void VehicleFittings::ShowLamps(bool braking, bool reversing) {
  if (std::exchange(_braking, braking) != braking) SetActiveByName(GetObject(), "BrakeLamps", braking);
  if (std::exchange(_reversing, reversing) != reversing) SetActiveByName(GetObject(), "ReverseLamps", reversing);
}

void VehicleFittings::TurnSteeringWheel() {
  // While the model has no steering wheel, the search repeats every frame.
  if (!_steeringWheel) {
    _steeringWheel = GetObject().FindDescendant("SteeringWheel");
    _steeringWheelAngle = 0;
    if (!_steeringWheel) return;
  }
  const float angle = -_car->steerInput * _car->steerAngle * _car->steeringWheelAngleMultiplier;
  // Turns by the change alone, which keeps the wheel's own tilt: going from 30 to 45 degrees
  // rotates it by 15.
  _steeringWheel->Rotate({0, 0, angle - std::exchange(_steeringWheelAngle, angle)});
}

}  // namespace Velmora
