#include "vehicles/features/car_features.h"

#include "vehicles/features/air_suspension.h"
#include "vehicles/features/dynamic_spoiler.h"

namespace Velmora {

void CarFeatures::SetCar(Korvel_VehicleController* car) const {
  if (spoiler) spoiler->SetCar(car);
  if (airSuspension) airSuspension->SetCar(car);
}

void CarFeatures::UpdateBaseProperties() const {
  if (spoiler) spoiler->UpdateBaseProperties();
  if (airSuspension) airSuspension->UpdateBaseProperties();
}

}  // namespace Velmora
