// The characters that sit in another player's vehicle. They come from the remote players' pools.

#include "characters/remote/enemie_script.h"
#include "characters/remote/enemies.h"
#include "characters/rig/hat_changer.h"
#include "player/player.h"
#include "vehicles/enemy_car.h"

namespace Velmora {
namespace {

SeatPose PoseFor(bool isBoat, int seatIndex) {
  if (isBoat) return SeatPose::BoatSit;
  return seatIndex == 0 ? SeatPose::CarDriver : SeatPose::CarPassenger;
}

Ref<Enemies> Registry() {
  const Ref<Player> player = Player::instance();
  return player ? player->enemies : nullptr;
}

}  // namespace

void EnemyCar::SetSkin(int seatIndex, int skinId, HatType hat) {
  if (seatIndex < 0 || seatIndex >= std::ssize(playersPlaces)) return;
  // Records are added on first use; growing only when short keeps those already seated.
  if (_seated.size() < playersPlaces.size()) _seated.resize(playersPlaces.size());
  Seated& seated = _seated[seatIndex];
  // Another skin gives the old character back first; the same skin keeps it, and only the hat
  // below changes.
  if (seated.character && seated.skin != skinId) RemoveSkin(seatIndex);
  if (!seated.character) {
    const Ref<Enemies> registry = Registry();
    // The seat stays empty, so a later call can try again.
    if (!registry) return;
    EnemieScript& character = registry->GetEnemyFromPool(skinId);
    character.GetObject().SetParent(playersPlaces[seatIndex].Get(), Keep::LocalPose);
    character.GetObject().SetLocalPose({}, Quat());
    character.SetIsTransportSkin();
    character.SetSeatPose(PoseFor(isBoat, seatIndex));
    character.ApplyDrivePoseOffset();
    seated = {character, skinId};
  }
  // The car's own _hatType, when set, overrides the hat asked for.
  seated.character->HatChanger().ChangeHat(_hatType != HatType::None ? _hatType : hat);
}

void EnemyCar::RemoveSkin(int seatIndex) {
  if (seatIndex < 0 || seatIndex >= std::ssize(_seated)) return;
  Seated& seated = _seated[seatIndex];
  const Ref<Enemies> registry = Registry();
  // The skin goes back with the character, as it was the key for taking it from the pool. With no
  // registry the seat is just cleared.
  if (seated.character && registry) registry->RemoveEnemyToPool(*seated.character, seated.skin);
  seated = {};
}

void EnemyCar::RemoveSkins() {
  // RemoveSkin clears records without shrinking the list, so the count holds during the loop.
  for (int seat = 0; seat < std::ssize(_seated); ++seat) RemoveSkin(seat);
}

}  // namespace Velmora
