#pragma once

#include "vehicles/features/car_feature.h"

namespace Velmora {

// A wing that rises out of the body. Its physics hold only at speed.
class DynamicSpoiler : public CarFeature {
 public:
  SpoilerData _carFeatureData;
  Ref<Object> _stands;
  Ref<Object> _spoiler;
  Ref<Object> _standsOpenedPoint;
  Ref<Object> _standsClosedPoint;
  Ref<Object> _spoilerOpenedPoint;
  Ref<Object> _spoilerClosedPoint;
  bool _openStands = true;

  void OnFrame() override;

 private:
  const CarFeatureData& Data() const override { return _carFeatureData; }
  Tween Move(bool enabled) override;
};

}  // namespace Velmora
