// Putting the player back on the ground: after a long jump across the world, and after a fall out of it.

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "play/game_player.h"
#include "player/interval.h"
#include "player/player_ui.h"
#include "uikit/loading_screen.h"
#include "vehicles/car_player.h"
#include "vehicles/own_car/teleporter.h"
#include "world/ground_search.h"
#include "world/world.h"

namespace Velmora {
namespace {

constexpr double kPlacementRetry = 0.5;     // seconds
constexpr double kFallCheckInterval = 0.5;  // seconds
constexpr float kLowestHeight = 148.5f;     // world y: a little under the sea
constexpr float kLowestCarHeight = 148;
// Metres. Beyond this there may be no ground under a parked car, so it is held where it is.
constexpr float kParkedCarRange = 300;

}  // namespace

void GamePlayer::SettleAfterWait() {
  const bool waits = !world->AllObjectsSpawned() || Time::Now() < arrival.taxiStartTime;
  const bool inQuest = IsQuestRunning(*this);
  if (!arrival.isTaxi && !arrival.isExitCarDelivery) {
    // Only the car is missing, which is no reason to hold the player.
    if (!waits && Time::Now() > arrival.taxiTeleportTime) PlaceCar();
  } else if (waits) {
    // The quest's wait before its spawn choice holds nobody: the cut-scene stands for the player.
    if (inQuest && quests->event_last != 34) return;
    IsTeleporting = true;
    transform_PlayerController->SetPosition(arrival.posExitCarDelivery);
  } else if (arrival.isTaxi && inQuest) {
    const int step = quests->event_last == 34 ? 35 : quests->event_last == 31 ? 32 : -1;
    if (step < 0) return;
    _loadingScreen->Hide();
    arrival.isTaxi = false;
    quests->GetEvent(step);
  } else if (arrival.isTaxi) {
    if (Time::Now() > arrival.taxiTeleportTime) PlaceAfterTaxi();
  } else {
    arrival.isExitCarDelivery = false;
    _loadingScreen->Hide();
  }
}

void GamePlayer::PlaceAfterTaxi() {
  IsTeleporting = true;
  const std::optional<Vec3> place = FindLevelLand(*this, {.center = GetTransformPlayer()->Position()});
  if (!place) {
    transform_PlayerController->SetPosition(arrival.posExitCarDelivery);
    return RetryPlacement("Teleport fail");
  }
  GetTransformPlayer()->SetPosition(*place);
  arrival.isTaxi = false;
  arrival.isTaxiCar = IsCar();
  _loadingScreen->Hide();
  Log::Info("Teleport ok");
}

void GamePlayer::PlaceCar() {
  const Object& here = *GetTransformPlayer();
  const std::optional<Vec3> place = FindLevelLand(*this, {.center = here.Position()});
  if (!place) return RetryPlacement("Teleport Car fail");

  carPlayer->TeleportFix();
  car->SetPose(*place, here.Rotation());
  arrival.isTaxiCar = false;
  Log::Info("Teleport Car ok");
}

void GamePlayer::WatchParkedCar() {
  const bool isNear = Length(Horizontal(car->Position() - GetTransformPlayer()->Position())) < kParkedCarRange;
  for (RigidBody* body : car->GetAllInChildren<RigidBody>()) body->SetKinematic(!isNear);
  arrival.isTaxiCar = isNear && ToWorld(car->Position()).y < kLowestCarHeight;
}

void GamePlayer::RetryPlacement(const char* error) {
  Log::Write(LogLevel::Error, error);
  arrival.taxiTeleportTime = Time::Now() + kPlacementRetry;
}

void GamePlayer::CheckForFalls() {
  if (!HasPassed(kFallCheckInterval, lastTimeSendData2)) return;
  lastTimeSendData2 = Time::Now();

  // The free camera may fly under the sea; only the character falls.
  if (!freeCamera && ToWorld(GetTransformPlayer()->Position()).y < kLowestHeight) playerUI->teleporter->TeleportNow();
  if (IsCar() && !InCar() && !arrival.isTaxiCar) WatchParkedCar();
  playerUI->teleporter->sos_button_character->SetActive(SOS_islandDesert_Check());
}

}  // namespace Velmora
