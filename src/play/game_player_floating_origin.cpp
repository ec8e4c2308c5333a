// Floats lose precision far from zero, so the scene's origin moves to the player whenever the player strays from it.

#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "play/game_player.h"
#include "vehicles/driving/korvel_skidmarks.h"
#include "world/world.h"

namespace Velmora {
namespace {

constexpr float kFarthestFromOrigin = 1500;  // metres

}  // namespace

void GamePlayer::FollowWithOrigin() {
  if (!World::IsInitialized || arrival.isTaxi) return;
  if (Length(GetTransformPlayer()->Position()) > kFarthestFromOrigin) UpdateWorldPositionDifference();
}

void GamePlayer::UpdateWorldPositionDifference() {
  const Vec3 shift = GetTransformPlayer()->Position();
  positionWorldDifference += shift;
  IsTeleporting = true;

  water->Translate(kDown * shift.y);
  world->zoneNoSpawnCars_root->Translate(-shift);
  for (const Ref<Object>& target : _updateWorldPositionDifferenceTargets) target->Translate(-shift);
  arrival.posExitCarDelivery -= shift;
  transform_PlayerController->Translate(-shift);
  if (car) car->Translate(-shift);
  Korvel_SkidmarksManager::Instance().UpdatePositionWorldDifference(shift);

  world->UpdateWorldPositionDifference(shift);
  OnDifferencePosition(shift);
  Render::ShiftOrigin(shift);
  Physics::ShiftOrigin(shift);
}

}  // namespace Velmora
