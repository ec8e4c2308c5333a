/*
 * Answers questions about a car's parts by passing them to the component concerned, without
 * changing anything. When that component is missing, the answer is null, -1, 0, an empty list or a
 * transparent colour, so callers need no check of their own. Wheels and spoiler are asked of the
 * current body's components, so the same id can give another answer after a body change.
 */
#include "engine/scene/object.h"
#include "vehicles/base/car_base.h"
#include "vehicles/base/car_body.h"
#include "vehicles/base/car_tuning_suspension.h"
#include "vehicles/base/car_wheels.h"
#include "vehicles/base/static_spoiler.h"

namespace Velmora {

// Other tuning types, suspension among them, have no collectible and fall through to null.
const ICollectible* CarBase::GetCollectible(TuningType tuningType, int tuningId) const {
  if (tuningType == TuningType::Spoiler && carStaticSpoilerSlot) return carStaticSpoilerSlot->GetSpoilerById(tuningId);
  if (tuningType == TuningType::Body && _carBody) return _carBody->GetBodyById(tuningId);
  if (tuningType == TuningType::Wheels && _carWheels) return _carWheels->GetWheelsById(tuningId);
  return nullptr;
}

const ICollectible* CarBase::GetCurrentCollectible(TuningType tuningType) const {
  if (tuningType == TuningType::Spoiler && carStaticSpoilerSlot) return carStaticSpoilerSlot->CurrentSpoiler();
  // Needs no check of the slot here, because CurrentCarBody makes it.
  if (tuningType == TuningType::Body) return CurrentCarBody();
  if (tuningType == TuningType::Wheels && _carWheels) return _carWheels->CurrentWheelsSet();
  return nullptr;
}

bool CarBase::IsDefaultCollectible(TuningType tuningType, int tuningId) const {
  const ICollectible* factory = GetDefaultCollectible(tuningType);
  // The factory part goes by two ids: if its own is 7, both -1 and 7 count as default. Without a
  // factory part only -1 does.
  return tuningId == kDefaultPart || (factory && factory->Id == tuningId);
}

std::vector<Ref<StaticSpoiler>> CarBase::AvailableTuningSpoilers() const {
  return carStaticSpoilerSlot ? carStaticSpoilerSlot->AvailableSpoilers() : std::vector<Ref<StaticSpoiler>>();
}

std::pair<int, int> CarBase::GetSuspensionMinMaxIds() const {
  // Without the component the upper end is 0, the same value that CurrentSuspension then reports.
  return {CarTuningSuspension::MinId, _carTuningSuspension ? CarTuningSuspension::MaxId : 0};
}

CarBody* CarBase::CurrentCarBody() const { return _carBody ? _carBody->CurrentCarBody() : nullptr; }

CarColors* CarBase::Colors() const { return _carColors.Get(); }

int CarBase::GetBodyId() const { return _carBody ? _carBody->GetCurrentId() : kDefaultPart; }

int CarBase::GetWheelsId() const { return _carWheels ? _carWheels->GetCurrentId() : kDefaultPart; }

int CarBase::GetSpoilerId() const { return carStaticSpoilerSlot ? carStaticSpoilerSlot->GetCurrentId() : kDefaultPart; }

int CarBase::CurrentSuspension() const { return _carTuningSuspension ? _carTuningSuspension->CurrentValue() : 0; }

// True only while a spoiler is mounted; an empty slot is not enough.
bool CarBase::IsStaticSpoiler() const { return carStaticSpoilerSlot && carStaticSpoilerSlot->CurrentSpoiler(); }

// A car without a wheels component counts as being on its default wheels.
bool CarBase::IsDefaultWheel() const { return !_carWheels || _carWheels->IsDefaultWheel(); }

Color32 CarBase::RimsColor() const { return _carWheels ? _carWheels->RimsColor() : Color32{0, 0, 0, 0}; }

Color32 CarBase::GetWheelBaseColor(int id) const {
  return _carWheels ? _carWheels->GetBaseColorById(id) : Color32{0, 0, 0, 0};
}

std::vector<Ref<Object>> CarBase::GetAllWheelParents() const {
  if (!_carWheels) return {};
  return {_carWheels->Parents.begin(), _carWheels->Parents.end()};
}

}  // namespace Velmora
