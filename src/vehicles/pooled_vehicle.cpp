#include "vehicles/pooled_vehicle.h"

#include "vehicles/base/car_base.h"
#include "vehicles/base/car_body.h"

namespace Velmora {

CarBase& PooledVehicle::Base() const { return *_base; }

const CarFeatures* PooledVehicle::BodyFeatures() const {
  const CarBody* body = _base->CurrentCarBody();
  return body ? &body->Features : nullptr;
}

}  // namespace Velmora
