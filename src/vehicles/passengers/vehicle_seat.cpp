#include "vehicles/passengers/vehicle_seat.h"

#include "characters/rig/character_skin.h"
#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hat_changer.h"
#include "engine/animation/animator.h"
#include "other_players/enemie_script.h"
#include "other_players/enemies.h"
#include "player/player.h"

namespace Velmora {
namespace {

Ref<Enemies> Registry() {
  const Ref<Player> player = Player::instance();
  return player ? player->enemies : nullptr;
}

}  // namespace

void VehicleSeat::SetSkin(int skinId, HatType hat) {
  if (_skin && _skinId != skinId) RemoveSkin();
  if (!_skin) {
    const Ref<Enemies> registry = Registry();
    if (!registry) return;
    EnemieScript& character = registry->GetEnemyFromPool(skinId);
    character.GetObject().SetParent(&GetObject(), Keep::LocalPose);
    character.GetObject().SetLocalPose({}, Quat());
    character.SetIsTransportSkin();
    character.SetSeatPose(_pose);
    character.ApplyDrivePoseOffset();
    character.HandCargoChanger().ChangeCargo(HandCargoType::None);
    _skin = character;
    _skinId = skinId;
    for (const LimbTarget& limb : inverseKinematics) {
      _iks->push_back({IKSolver(*character.animator, limb.Goal), limb.Target, limb.Hint,
                       character.Skin().GetBoneDirection(limb.Goal)});
    }
  }
  SetHat(hat);
}

void VehicleSeat::RemoveSkin() {
  const Ref<Enemies> registry = Registry();
  if (_skin && registry) registry->RemoveEnemyToPool(*_skin, _skinId);
  _skin = nullptr;
  _skinId = -1;
  _iks->clear();
}

void VehicleSeat::OnAfterFrame() {
  // The limbs keep what they last reached until the character is posed again: one who is not drawn is not posed, and
  // one far away is posed every few frames.
  if (!_skin || !_skin->animator || !_skin->animator->IsPosedThisFrame()) return;
  for (IKEntry& limb : *_iks) {
    if (!limb.Target) continue;
    limb.Solver.SetWeight(1);
    if (limb.Hint) limb.Solver.SetIKHintPosition(limb.Hint->Position());
    const Quat reach = limb.Target->Rotation();
    limb.Solver.SetIKRotation(limb.Direction ? reach * Inverse(limb.Direction->LocalRotation()) : reach);
    limb.Solver.SetIKPosition(limb.Target->Position());
  }
}

void VehicleSeat::SetHat(HatType hat) {
  if (_skin && _skin->HatChanger().CurrentHatType() != hat) _skin->HatChanger().ChangeHat(hat);
}

}  // namespace Velmora
