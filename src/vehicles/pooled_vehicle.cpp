/*
 * Passes seat requests on to the seats and reads body features from the base, keeping no record
 * here of who sits where.
 */
#include "vehicles/pooled_vehicle.h"

#include "vehicles/base/car_base.h"
#include "vehicles/base/car_body.h"
#include "vehicles/passengers/vehicle_seat.h"

namespace Velmora {

CarBase& PooledVehicle::Base() const { return *_base; }

void PooledVehicle::SetSkin(int seatIndex, int skinId, HatType hat) {
  if (seatIndex < 0 || seatIndex >= std::ssize(_vehicleSeats)) return;
  // A hat set on the vehicle replaces the one asked for; while it is None, the caller's goes
  // through.
  _vehicleSeats[seatIndex]->SetSkin(skinId, _hatType != HatType::None ? _hatType : hat);
}

void PooledVehicle::RemoveSkin(int seatIndex) {
  if (seatIndex >= 0 && seatIndex < std::ssize(_vehicleSeats)) _vehicleSeats[seatIndex]->RemoveSkin();
}

void PooledVehicle::RemoveSkins() {
  for (const Ref<VehicleSeat>& seat : _vehicleSeats) seat->RemoveSkin();
}

const CarFeatures* PooledVehicle::BodyFeatures() const {
  const CarBody* body = _base->CurrentCarBody();
  return body ? &body->Features : nullptr;
}

}  // namespace Velmora
