/*
 * Seats an avatar borrowed from the registry of other players and, after each frame in which it
 * was posed, pulls its limbs to the seat's targets. `SetSkin` borrows the avatar and builds one
 * solver per limb, and `RemoveSkin` gives it back and drops them.
 */
#include "vehicles/passengers/vehicle_seat.h"

#include "characters/rig/character_skin.h"
#include "characters/rig/hat_changer.h"
#include "engine/animation/animator.h"
#include "player/player.h"
#include "vehicles/passengers/remote_rides.h"

namespace Velmora {
namespace {

Ref<RemoteRides> Registry() {
  const Ref<Player> player = Player::instance();
  return player ? player->Find<RemoteRides>() : nullptr;
}

}  // namespace

void VehicleSeat::SetSkin(int skinId, HatType hat) {
  // The same skin keeps its avatar and only the hat may change; another skin returns the old
  // avatar to its pool first.
  if (_skin && _skinId != skinId) RemoveSkin();
  if (!_skin) {
    const Ref<RemoteRides> registry = Registry();
    if (!registry) return;
    const RemoteRides::SeatedAvatar character = registry->SeatAvatar(skinId, GetObject(), _pose);
    _skin = character.avatar;
    _animator = character.animator;
    _hats = character.hats;
    _skinId = skinId;
    // The solvers are bound to this avatar's animator, which is why `RemoveSkin` has to clear
    // them.
    for (const LimbTarget& limb : inverseKinematics) {
      _iks->push_back({IKSolver(*character.animator, limb.Goal), limb.Target, limb.Hint,
                       character.skin->GetBoneDirection(limb.Goal)});
    }
  }
  SetHat(hat);
}

void VehicleSeat::RemoveSkin() {
  const Ref<RemoteRides> registry = Registry();
  if (_skin && registry) registry->UnseatAvatar(_skin, _skinId);
  _skin = nullptr;
  _animator = nullptr;
  _hats = nullptr;
  _skinId = -1;
  _iks->clear();
}

void VehicleSeat::OnAfterFrame() {
  // The limbs keep what they last reached until the character is posed again: one who is not drawn is not posed, and
  // one far away is posed every few frames.
  if (!_skin || !_animator || !_animator->IsPosedThisFrame()) return;
  for (IKEntry& limb : *_iks) {
    if (!limb.Target) continue;
    limb.Solver.SetWeight(1);
    if (limb.Hint) limb.Solver.SetIKHintPosition(limb.Hint->Position());
    const Quat reach = limb.Target->Rotation();
    // Takes the bone's own local rotation out beforehand, so that the goal's rotation times the
    // bone's gives that of the target.
    limb.Solver.SetIKRotation(limb.Direction ? reach * Inverse(limb.Direction->LocalRotation()) : reach);
    limb.Solver.SetIKPosition(limb.Target->Position());
  }
}

void VehicleSeat::SetHat(HatType hat) {
  // An empty seat has no hats to change, and a hat already worn is not put on again.
  if (_skin && _hats->CurrentHatType() != hat) _hats->ChangeHat(hat);
}

}  // namespace Velmora
