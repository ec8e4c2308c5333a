/*
 * Writes a feature's values into the controller, either as fixed numbers or as factors of a
 * snapshot taken from it earlier. Both ways also write when the feature is off, which is how the
 * disabled value or the base one comes back.
 */
#include "vehicles/features/car_feature_data.h"

#include "engine/scene/object.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {

using enum CarPropertyType;

BaseProperties BaseProperties::Of(const Korvel_VehicleController& car) {
  return {car.maxEngineTorque, car.maxEngineTorqueAtRPM, car.brakeTorque};
}

void CarFeatureData::ApplyProperty(Korvel_VehicleController& car, bool futureIsEnabled, bool metCondition) const {
  for (const CarProperty& property : _properties) {
    const bool applies = futureIsEnabled && (!property.HaveCondition || metCondition);
    const float value = applies ? property.EnabledValue : property.DisabledValue;
    switch (property.CarPropertyType) {
      case Visual: break;
      case MarkWidthMultiplier: car.MarkWidthMultiplier = value; break;
      case OffroadPower: car.SetInitialOffroadPower(static_cast<int>(value)); break;
      // Only the height changes; the place between the axles is kept.
      case ComHeight: car.COM->SetLocalPosition(Horizontal(car.COM->LocalPosition()) + kUp * value); break;
      case DownForce: car.downForce = value; break;
      case MaxEngineTorque: car.maxEngineTorque = value; break;
      case MaxEngineTorqueAtRPM: car.maxEngineTorqueAtRPM = value; break;
      case BreakeTroque: car.brakeTorque = value; break;
    }
  }
}

void CarFeatureData::ApplyDynamicProperty(Korvel_VehicleController& car, const BaseProperties& baseProperties,
                                          bool futureIsEnabled, bool metCondition) const {
  for (const CarDynamicProperty& property : _dynamicProperties) {
    // The torques multiply the snapshot, not the current value, so repeated calls do not compound:
    // 400 at 1.25 gives 500 each time, and a factor of 1 gives 400 back.
    const float factor = futureIsEnabled && (!property.HaveCondition || metCondition) ? property.Multiplier : 1;
    switch (property.CarPropertyType) {
      case MarkWidthMultiplier: car.MarkWidthMultiplier = factor; break;
      case MaxEngineTorque: car.maxEngineTorque = baseProperties.MaxEngineTorque * factor; break;
      case MaxEngineTorqueAtRPM: car.maxEngineTorqueAtRPM = baseProperties.MaxEngineTorqueAtRPM * factor; break;
      case BreakeTroque: car.brakeTorque = baseProperties.BrakeTorque * factor; break;
      // Types such as DownForce have no value in the snapshot, so a factor for them is ignored.
      default: break;
    }
  }
}

}  // namespace Velmora
