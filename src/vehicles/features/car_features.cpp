/*
 * Hands the controller, and later the call to snapshot its values again, to the spoiler and the
 * suspension where present; the roof and headlights get neither.
 */
#include "vehicles/features/car_features.h"

#include "vehicles/features/air_suspension.h"
#include "vehicles/features/dynamic_spoiler.h"

namespace Velmora {

void CarFeatures::SetCar(Korvel_VehicleController* car) const {
  if (_spoiler) _spoiler->SetCar(car);
  if (_airSuspension) _airSuspension->SetCar(car);
}

void CarFeatures::UpdateBaseProperties() const {
  if (_spoiler) _spoiler->UpdateBaseProperties();
  if (_airSuspension) _airSuspension->UpdateBaseProperties();
}

}  // namespace Velmora
