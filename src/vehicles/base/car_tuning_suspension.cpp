/*
 * Turns a suspension step into a height for the body by interpolating between two limits from the
 * car's data, which are both zero until Initialize has run with suspension data.
 */
#include "vehicles/base/car_tuning_suspension.h"

#include "engine/scene/object.h"

namespace Velmora {

CarTuningSuspension::CarTuningSuspension(Object& bodyParent)
    : _bodyParent(bodyParent), _initialBodyLocalPosition(bodyParent.LocalPosition()) {}

void CarTuningSuspension::Initialize(const CarBaseData& data) {
  if (!data.Suspension) return;
  _minHeight = data.Suspension->MinSuspensionHeight;
  _maxHeight = data.Suspension->MaxSuspensionHeight;
  DefaultTuningSuspension = data.DefaultSuspensionId();
}

void CarTuningSuspension::SetValue(int tuningId) {
  _currentValue = tuningId == kDefaultPart ? DefaultTuningSuspension : tuningId;
  // The cast keeps the division from dropping the fraction, and x and z become zero.
  _bodyParent->SetLocalPosition(kUp * Lerp(_minHeight, _maxHeight, static_cast<float>(_currentValue) / MaxId));
}

Object& CarTuningSuspension::BodyParent() const { return *_bodyParent; }

}  // namespace Velmora
