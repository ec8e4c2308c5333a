#pragma once

#include <vector>

#include "characters/catalogue/character_types.h"
#include "uikit/object_pool.h"
#include "vehicles/features/car_features.h"

namespace Velmora {

class CarBase;
class EnemieCanvasScript;
class VehicleSeat;

// What a driven vehicle and another player's have in common: looks, moving parts and seats.
class PooledVehicle : public PooledObject {
 public:
  // Body, wheels, paint and the rest. A boat's has no parts, so it changes nothing and answers with neutral values.
  CarBase& Base() const;
  bool HasBase() const { return !isBoat; }

  // The character of a skin in a seat, with the hat that the vehicle imposes or else its own. Seats that the vehicle
  // lacks are ignored.
  void SetSkin(int seatIndex, int skinId, HatType hat = HatType::None);
  void RemoveSkin(int seatIndex);
  void RemoveSkins();

  bool isBoat = false;
  std::vector<Ref<Object>> playersPlaces;                  // on the cushions; the first is the driver's
  std::vector<Ref<VehicleSeat>> _vehicleSeats;             // on the same, to show who sits there
  std::vector<Ref<EnemieCanvasScript>> playersPlacesTemp;  // the plate of each seat's occupant
  HatType _hatType = HatType::None;                        // worn by all aboard; none leaves them their own
  CarFeatures _features;                                   // the car's own, as opposed to those of a body
  Ref<CarBase> _base;

 protected:
  // The features of the body being worn; null without one.
  const CarFeatures* BodyFeatures() const;
};

}  // namespace Velmora
