#pragma once

#include <optional>

#include "characters/catalogue/character_types.h"
#include "characters/seats/remote_seats.h"

namespace Velmora {

class Animator;
class CharacterSkin;
class EnemieScript;
class EnemyCar;
class HatChanger;
class PooledVehicle;

// What the vehicles need of the registry of other players, which lies above them: the other players' cars that the
// local player rides in, and the avatars that the vehicles' seats show. It adds to what the seats need, since a
// component has one base. The registry is one, and registers itself with the player under this type too.
class RemoteRides : public RemoteSeats {
 public:
  // Another player's car, as the registry knows it.
  struct RemoteCar {
    bool isCloseDoor = false;
    bool isFullCar = false;
    Ref<EnemyCar> enemyCar;  // empty while it is not shown
  };

  // An avatar that sits in a vehicle's seat, and what of it the seat poses.
  struct SeatedAvatar {
    Ref<EnemieScript> avatar;
    Ref<Animator> animator;
    Ref<CharacterSkin> skin;
    Ref<HatChanger> hats;
  };

  // Nothing when the server has not told of the car.
  virtual std::optional<RemoteCar> FindRemoteCar(int carId) const = 0;
  // Ends the local player's ride in another player's car, and puts the character down beside it.
  virtual void OffEnterCarId() = 0;
  // A seat of any vehicle, the player's own too: its occupant's plate and character go back to their pools.
  virtual void ClearPassenger(PooledVehicle& vehicle, int seat) = 0;
  // An avatar of the skin from the pools (a skin outside the catalogue takes the first), put on the seat in its pose as
  // a vehicle's character, with empty hands.
  virtual SeatedAvatar SeatAvatar(int skinId, Object& seat, SeatPose pose) = 0;
  // Back to the pool of its skin.
  virtual void UnseatAvatar(const Ref<EnemieScript>& avatar, int skinId) = 0;
};

}  // namespace Velmora
