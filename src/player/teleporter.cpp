/*
 * Moves the player to dry ground nearby, or to the nearest teleport position, once a due time has
 * come. The public requests only set flags and that time; TeleportUpdate has to be called
 * repeatedly and does the move. A failed ground search books the next one through the same flag
 * and time, until enough failures in a row send the player to the nearest teleport position.
 */
#include "player/teleporter.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "player/ground_search.h"
#include "player/player.h"

namespace Velmora {
namespace {

constexpr double kCountdown = 5;     // seconds
constexpr double kRetryDelay = 0.1;  // seconds
constexpr int kSearchesBeforeGivingUp = 10;
constexpr GroundSearch::Rings kNearRings{10, 4, 5, 12, 5};

// Without the speed of the fall that led here.
void PutDown(Player& player, Vec3 position) {
  Object& object = *player.GetTransformPlayer();
  player.IsTeleporting = true;
  // Only the heading is kept, so a player who had tipped over comes down upright.
  object.SetPose(position, FromEuler(0, object.Euler().y, 0));
  if (RigidBody* body = object.Get<RigidBody>()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

}  // namespace

void Teleporter::Teleport() {
  isTeleport = true;
  teleportTime = Time::Now() + kCountdown;
}

void Teleporter::TeleportNow() {
  isTeleport = true;
  // Time 0 has already passed, so the next TeleportUpdate acts at once.
  teleportTime = 0;
}

void Teleporter::SOS_islandDesert() {
  isSOS_islandDesert = true;
  Teleport();
}

void Teleporter::TeleportUpdate() {
  if (!isTeleport) return;
  if (Time::Now() < teleportTime) return;

  // Cleared before the search, because a failed search sets it again to book a retry; clearing it
  // afterwards would lose that retry.
  isTeleport = false;
  if (std::exchange(isSOS_islandDesert, false)) {
    SOS_islandDesert_GO();
  } else {
    SearchGround();
  }
}

void Teleporter::SOS_islandDesert_GO() { PutDown(*player, player->ToLocal(NearestTeleportPosition(*player))); }

void Teleporter::SearchGround() {
  const float seaLevel = player->water->Position().y;
  const GroundSearch search{.center = player->GetTransformPlayer()->Position(), .rings = kNearRings};
  // Points at or below the water's height are refused, so the sea bed does not count as ground.
  const std::optional<Vec3> ground = search.Find([&](Vec3 point) { return point.y > seaLevel; });
  if (!ground) return GiveUpOrRetry();

  PutDown(*player, *ground + kUp * GroundSearch::kDropHeight);
  countTeleportFail = 0;
}

void Teleporter::GiveUpOrRetry() {
  Log::Error("Teleport fail");
  isTeleport = true;
  teleportTime = Time::Now() + kRetryDelay;
  // The first nine failures just wait for the next try, 0.1 s apart; the tenth goes on to move the
  // player.
  if (++countTeleportFail < kSearchesBeforeGivingUp) return;

  // The next search runs from there.
  PutDown(*player, player->ToLocal(NearestTeleportPosition(*player)));
  countTeleportFail = 0;
  Log::Info("Teleport go");
}

}  // namespace Velmora
