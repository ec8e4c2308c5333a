/*
 * Looks up a body template by id and turns the default ride height into a suspension id.
 */
#include "vehicles/base/car_base_data.h"

#include "vehicles/base/car_body.h"

namespace Velmora {

CarBody* CarBaseData::GetBodyById(int bodyId) const {
  const auto found =
      std::ranges::find_if(AvailableBodies, [=](const auto& body) { return body && body->Id == bodyId; });
  return found == AvailableBodies.end() ? nullptr : found->Get();
}

int CarBaseData::DefaultSuspensionId() const {
  if (!Suspension) return 0;
  // Heights from 0.1 to 0.3 with a default of 0.15 give 0.25 * 255 = 63.75, so id 64.
  return RoundToInt(InverseLerp(Suspension->MinSuspensionHeight, Suspension->MaxSuspensionHeight,
                                Suspension->DefaultSuspensionHeight) *
                    kMaxSuspensionId);
}

}  // namespace Velmora
