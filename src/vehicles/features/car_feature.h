#pragma once

#include "engine/scene/component.h"
#include "engine/ui/tween.h"
#include "vehicles/features/car_feature_data.h"

namespace Velmora {

// A moving part that the driver switches on and off, and that may change the physics. Without a controller, as on
// another player's car, it only moves.
class CarFeature : public Component {
 public:
  void SetCar(Korvel_VehicleController* car);
  void UpdateBaseProperties();
  void SetProperties(bool isEnabled, bool metConditions);

  // While the part is still moving, a call that is not forced is ignored, and a forced one waits its turn.
  void EnableVisual(bool force) { SetVisual(true, force); }
  void DisableVisual(bool force) { SetVisual(false, force); }
  void SetVisual(bool enabled, bool force);
  bool Enabled() const { return _switchedOn; }

 protected:
  virtual const CarFeatureData& Data() const = 0;
  // Starts the movement to one end. The physics are let go of when a movement to the off end is over.
  virtual Tween Move(bool enabled) = 0;

  bool IsFastEnough() const;

 private:
  void CatchUp();

  Ref<Korvel_VehicleController> _car;
  BaseProperties _baseProperties;
  bool _switchedOn = false;
  bool _movedOn = false;  // where the last movement was headed
  Fresh<Tween> _movement;
};

}  // namespace Velmora
