#pragma once

#include "vehicles/features/car_feature.h"

namespace Velmora {

// Changes the body's ride height at the touch of a button.
class AirSuspension : public CarFeature {
 public:
  AirSuspensionData _carFeatureData;
  Ref<Object> _meshTransform;
  Ref<Object> _wheelsTransform;
  bool _moveWheels = false;

  void OnFrame() override;

 private:
  const CarFeatureData& Data() const override { return _carFeatureData; }
  Tween Move(bool enabled) override;
};

}  // namespace Velmora
