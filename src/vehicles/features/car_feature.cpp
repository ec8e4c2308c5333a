/*
 * Keeps the wanted state apart from the state last moved to, so a forced switch during a movement
 * is only noted, and CatchUp acts on it at the end.
 */
#include "vehicles/features/car_feature.h"

#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {

void CarFeature::SetCar(Korvel_VehicleController* car) {
  _car = car;
  UpdateBaseProperties();
}

void CarFeature::UpdateBaseProperties() {
  if (_car) _baseProperties = BaseProperties::Of(*_car);
}

void CarFeature::SetProperties(bool isEnabled, bool metConditions) {
  if (!_car) return;
  Data().ApplyProperty(*_car, isEnabled, metConditions);
  // Comes second, so a torque listed in both sets ends as the base value times its factor.
  Data().ApplyDynamicProperty(*_car, _baseProperties, isEnabled, metConditions);
}

bool CarFeature::IsFastEnough() const { return _car && _car->speed > Data().SpeedToChangeValues; }

void CarFeature::SetVisual(bool enabled, bool force) {
  const bool moving = _movement->IsActive();
  if (enabled == _switchedOn || (moving && !force)) return;
  _switchedOn = enabled;
  if (!moving) CatchUp();
}

void CarFeature::CatchUp() {
  // Off and on again during one movement ends here, with nothing left to do.
  if (_movedOn == _switchedOn) return;
  _movedOn = _switchedOn;
  *_movement = Move(_movedOn).OnComplete([this] {
    if (!_movedOn) SetProperties(false, false);
    CatchUp();
  });
}

}  // namespace Velmora
