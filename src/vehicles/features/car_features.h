#pragma once

#include "engine/core/ref.h"

namespace Velmora {

class AirSuspension;
class Cabriolet;
class DynamicSpoiler;
class Headlights;
class Korvel_VehicleController;

// The moving parts of a car, or of one of its bodies. Any may be missing.
struct CarFeatures {
  // These two reach the parts that change the physics.
  void SetCar(Korvel_VehicleController* car) const;
  void UpdateBaseProperties() const;

  Ref<DynamicSpoiler> _spoiler;
  Ref<AirSuspension> _airSuspension;
  Ref<Cabriolet> _cabriolet;
  Ref<Headlights> _headlights;
};

}  // namespace Velmora
