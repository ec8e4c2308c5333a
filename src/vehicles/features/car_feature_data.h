#pragma once

#include <vector>

namespace Velmora {

class Korvel_VehicleController;

enum class CarPropertyType {
  Visual,
  MarkWidthMultiplier,
  OffroadPower,
  ComHeight,
  DownForce,
  MaxEngineTorque,
  MaxEngineTorqueAtRPM,
  BreakeTroque
};

// A value that a feature writes into the controller. With a condition, it waits for the feature's speed too.
struct CarProperty {
  Velmora::CarPropertyType CarPropertyType = CarPropertyType::Visual;
  bool HaveCondition = false;
  float DisabledValue = 0;
  float EnabledValue = 0;
};

// The same as a factor of what the tuning left.
struct CarDynamicProperty {
  Velmora::CarPropertyType CarPropertyType = CarPropertyType::Visual;
  bool HaveCondition = false;
  float Multiplier = 1;
};

// The controller's values as the tuning left them.
struct BaseProperties {
  static BaseProperties Of(const Korvel_VehicleController& car);

  float MaxEngineTorque = 0;
  float MaxEngineTorqueAtRPM = 0;
  float BrakeTorque = 0;
};

// What a feature does to a car's physics.
struct CarFeatureData {
  void ApplyProperty(Korvel_VehicleController& car, bool futureIsEnabled, bool metCondition) const;
  void ApplyDynamicProperty(Korvel_VehicleController& car, const BaseProperties& baseProperties, bool futureIsEnabled,
                            bool metCondition) const;

  std::vector<CarProperty> _properties;
  std::vector<CarDynamicProperty> _dynamicProperties;
  float SpeedToChangeValues = 0;  // km/h; the condition is met above it
};

// Seconds.
struct SpoilerData : CarFeatureData {
  float StandsMovingDuration = 0.6f;
  float SpoilerRotationDuration = 0.4f;
  float SpoilerCloseDelay = 0.4f;  // before the blade turns, while rising
  float StandsCloseDelay = 0.25f;  // before the stands sink
};

// Local heights, in metres.
struct AirSuspensionData : CarFeatureData {
  CarProperty MeshHeight;
  CarProperty WheelsOffset;
};

}  // namespace Velmora
