/*
 * Runs a countdown on the frame clock and then moves the player according to where he is: out of
 * another player's car, back into an interior, or onto suitable ground or water nearby.
 * `isTeleport` arms the countdown, and `TeleportUpdate` does the work once `teleportTime` has
 * passed. A failed search arms it again with a short delay, until a fixed number of failures sends
 * the player to the nearest teleport position.
 */
#include "vehicles/own_car/teleporter.h"

#include "characters/seats/seats_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/localization.h"
#include "vehicles/car_player.h"
#include "vehicles/own_car/car_access.h"
#include "vehicles/own_car/places_for_cars.h"
#include "world/ground_search.h"
#include "world/world.h"

namespace Velmora {
namespace {

constexpr double kCountdown = 5;     // seconds
constexpr double kRetryDelay = 0.1;  // seconds
constexpr int kSearchesBeforeGivingUp = 10;
constexpr GroundSearch::Rings kNearRings{10, 4, 5, 12, 5};

// Without the speed of the fall that led here.
void PutDown(Player& player, Vec3 position) {
  player.SeatsController->GetUp();
  Object& object = *player.GetTransformPlayer();
  player.IsTeleporting = true;
  if (player.InCar()) player.carPlayer->TeleportFix();
  object.SetPose(position, FromEuler(0, object.Euler().y, 0));
  if (RigidBody* body = object.Get<RigidBody>()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

std::optional<Vec3> FindDryLand(const Player& player, const GroundSearch& search) {
  const auto ground = search.Find([&](Vec3 point) {
    // Zones without cars rule out a point only for a driver; on foot any ground above the water
    // will do.
    return point.y > player.water->Position().y && !(player.InCar() && player.world->CheckInZoneNoSpawnCars(point));
  });
  if (!ground) return {};
  return *ground + kUp * GroundSearch::kDropHeight;
}

}  // namespace

void Teleporter::Teleport() {
  isTeleport = true;
  teleportTime = Time::Now() + kCountdown;
  teleportText->SetText("");
  teleportCanvas->SetActive(true);
}

void Teleporter::TeleportCancel() {
  // The calls for help end here too, or a later ordinary teleport would still be treated as one.
  isTeleport = isSOS_islandDesert = player->carAccess->isSOS_EnemyCar = false;
  teleportCanvas->SetActive(false);
}

void Teleporter::TeleportNow() {
  isTeleport = true;
  // Zero is already past on the frame clock, so the next update acts without a countdown.
  teleportTime = 0;
}

void Teleporter::SOS_islandDesert() {
  if (player->InCar()) return;
  isSOS_islandDesert = true;
  Teleport();
}

void Teleporter::TeleportUpdate() {
  if (!isTeleport) return;
  if (Time::Now() < teleportTime) {
    // Rounded up: 4.2 seconds left shows 5, and the text never reaches 0.
    teleportText->SetText(Localization::loc_TeleportAfter.Text() +
                          std::to_string(CeilToInt(teleportTime - Time::Now())));
    return;
  }

  // Disarmed before the branches, because a failed `SearchGround` arms it again.
  isTeleport = false;
  teleportCanvas->SetActive(false);
  if (std::exchange(isSOS_islandDesert, false)) {
    SOS_islandDesert_GO();
  } else if (player->carAccess->enterCarId >= 0) {
    player->carAccess->ExitCar();
  } else if (player->_interiorChanger->IsInInterior()) {
    player->_interiorChanger->TeleportToInterior();
  } else {
    SearchGround();
  }
  player->playerUI->CloseMobile();
}

void Teleporter::SOS_islandDesert_GO() {
  // Asked again because the player may have got into a car during the countdown.
  if (!player->InCar()) PutDown(*player, player->ToLocal(NearestTeleportPosition(*player)));
}

void Teleporter::SearchGround() {
  const GroundSearch search{.center = player->GetTransformPlayer()->Position(), .rings = kNearRings};
  const bool inBoat = player->InCar() && player->carPlayer->isBoat;
  const std::optional<Vec3> place = inBoat ? FindOpenWater(*player, search) : FindDryLand(*player, search);
  if (!place) return GiveUpOrRetry();

  PutDown(*player, *place);
  countTeleportFail = 0;
}

void Teleporter::GiveUpOrRetry() {
  Log::Error("Teleport fail");
  isTeleport = true;
  teleportTime = Time::Now() + kRetryDelay;
  // Ten failures at 0.1 seconds apart take about a second. `isTeleport` stays set even after the
  // jump below.
  if (++countTeleportFail < kSearchesBeforeGivingUp) return;

  // The next search runs from there.
  PutDown(*player, player->ToLocal(NearestTeleportPosition(*player)));
  countTeleportFail = 0;
  Log::Info("Teleport go");
}

}  // namespace Velmora
