#pragma once

#include "engine/scene/component.h"
#include "vehicles/base/car_base_data.h"

namespace Velmora {

// Raises or lowers a car's body, in steps from MinId to MaxId.
class CarTuningSuspension : public Component {
 public:
  static constexpr int MinId = 0;
  static constexpr int MaxId = CarBaseData::kMaxSuspensionId;

  explicit CarTuningSuspension(Object& bodyParent);

  void Initialize(const CarBaseData& data);
  // -1 is the factory height.
  void SetValue(int tuningId);

  int CurrentValue() const { return _currentValue; }
  Object& BodyParent() const;
  Vec3 InitialBodyLocalPosition() const { return _initialBodyLocalPosition; }

 private:
  Ref<Object> _bodyParent;
  Vec3 _initialBodyLocalPosition;
  float _minHeight = 0;  // metres
  float _maxHeight = 0;
  int _currentValue = 0;
  int DefaultTuningSuspension = 0;
};

}  // namespace Velmora
