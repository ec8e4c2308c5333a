/*
 * Takes the player into and out of cars, their own or another player's, with the server in
 * between. EnterCar and ExitCar check the situation and send a request; _EnterCar and _ExitCar
 * make the change itself. enterCarId tells where the player is: kOwnCar, kNoCar, or from 0 up the
 * id of another player's car. _requestedExit carries the chosen landing from the request to the
 * change. Landings are held in world coordinates and scene objects in local ones, so ToWorld and
 * ToLocal stand at each crossing.
 */
#include "vehicles/own_car/car_access.h"

#include "characters/on_foot/character_camera.h"
#include "characters/seats/seats_controller.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/services/prefs.h"
#include "places/interiors/interior_changer.h"
#include "player/delivery_task_state.h"
#include "player/fuel_station_state.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "player/race_state.h"
#include "protocol/network.h"
#include "uikit/loading_screen.h"
#include "vehicles/cameras/korvel_camera.h"
#include "vehicles/car_player.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/enemy_car.h"
#include "vehicles/own_car/places_for_cars.h"
#include "vehicles/own_car/teleporter.h"
#include "vehicles/passengers/remote_rides.h"
#include "world/ground_search.h"
#include "world/world.h"

namespace Velmora {
namespace {

// Seconds.
constexpr double kAnswerWait = 1;
// How long CheckPositionOpenBoatButton may reuse a landing: one found at second 10 serves until
// just before 11.
constexpr double kLandingLifetime = 1;
// Added to the current time to give taxiStartTime after a delivery.
constexpr double kArrivalWait = 4;

constexpr GroundSearch::Rings kLandingRings{10, 1, 1, 5, 1};
// Metres. The ground around a character left farther behind than this has to be streamed in again.
constexpr float kStreamedDistance = 50;
// The height from which an unstuck car drops back onto its wheels.
constexpr float kUnstickLift = 2;

}  // namespace

// Asks to enter the car named by enterCarIdTemp_1. Each test returns without a word to the server,
// and the order matters: the race grid may replace the id before it is compared with kNoCar.
void CarAccess::EnterCar() {
  if (player->playerUI->progressBar && player->playerUI->progressBar->isProgressBar) return;
  if (player->_interiorChanger->IsInsideOrLoading()) return;
  if (player->SeatsController->IsSitting()) return;
  const Ref<RaceState> race = player->Find<RaceState>();
  // At a race's grid the door opens the own car, wherever the player stands; during a race no other car is entered.
  if (race && race->AtGrid()) enterCarIdTemp_1 = kOwnCar;
  if (enterCarIdTemp_1 == kNoCar) return;
  if (enterCarIdTemp_1 >= 0 && race && race->inRace) return;
  // Looked up only for ids from 0 up, so past the next test an empty `other` means the own car.
  const std::optional<RemoteRides::RemoteCar> other =
      enterCarIdTemp_1 >= 0 ? player->Find<RemoteRides>()->FindRemoteCar(enterCarIdTemp_1) : std::nullopt;
  // A car that is no longer known, is locked or is full cannot be entered.
  if (enterCarIdTemp_1 >= 0 && (!other || other->isCloseDoor || other->isFullCar)) return;
  // Set only once every check has passed, so a refused attempt does not make IsAwaitingAnswer
  // true.
  lastTimeSendSpawnToServer = Time::Now();
  // Written once, at the first accepted attempt; later ones find the key and save nothing.
  if (!Prefs::Has(kFirstDoorKey)) {
    Prefs::SetInt(kFirstDoorKey, 1);
    Prefs::Save();
  }
  if (other) return player->network->Send(ServerAction::EnterEnemyCar, PacketWriteRequest().addInt(enterCarIdTemp_1));
  player->network->Send(ServerAction::EnterExitCar, PacketWriteRequest().addBool(true));
}

// Picks a landing and asks to leave. Nothing is sent when there is no place to land: a boat needs
// level land near it, and the own car a free side.
void CarAccess::ExitCar() {
  // Not while a work step, the station's screen or a paid fill holds the car at its place.
  if (player->playerUI->progressBar && player->playerUI->progressBar->isProgressBar) return;
  if (IsAtFuelStation(*player)) return;
  // From the grid on, a racer stays in the car until the race is left.
  if (const Ref<RaceState> race = player->Find<RaceState>(); race && race->PastWaiting()) return;
  // A passenger is handled before the InCar test, because everything after it works on the own
  // car.
  if (enterCarId >= 0) return LeaveOtherCar();
  if (!player->InCar()) return;
  if (player->car_Korvel->isBoat) {
    if (CheckPositionOpenBoatButton()) RequestExit(*_boatLanding);
  } else if (const auto side = FindExitBeside(*player->car, -1)) {
    RequestExit({player->ToWorld(*side), player->car->Euler().y});
  }
}

// Beside another player's car, on the right first, or with both sides blocked where the seat is. Off a boat, at the
// rescue point when help was called, else onto land beside it, and with no land near not at all.
void CarAccess::LeaveOtherCar() {
  // The record or its view may be missing; the exit then falls back to the seat's position.
  const std::optional<RemoteRides::RemoteCar> record = player->Find<RemoteRides>()->FindRemoteCar(enterCarId);
  const Object& seat = *player->transform_PlayerController;
  const Ref<EnemyCar> view = record ? record->enemyCar : nullptr;
  if (view && view->isBoat) {
    if (isSOS_EnemyCar) {
      // Already in world coordinates, so it is sent without ToWorld. OtherBoatExitPoint reads it
      // back through ToLocal.
      isSOS_EnemyCar_pos = NearestTeleportPosition(*player);
      return RequestExit({isSOS_EnemyCar_pos, seat.Euler().y});
    }
    if (CheckPositionOpenBoatButton()) RequestExit(*_boatLanding);
    return;
  }
  const std::optional<Vec3> beside = view ? FindExitBeside(view->GetObject(), 1) : std::nullopt;
  RequestExit({player->ToWorld(beside.value_or(seat.Position())), seat.Euler().y});
}

void CarAccess::SOS_EnemyCar() {
  if (enterCarId < 0) return;
  // Set before the teleport, so that an exit from a boat from then on uses the rescue point
  // instead of looking for land.
  isSOS_EnemyCar = true;
  player->playerUI->teleporter->Teleport();
}

// Where a passenger leaving a boat should stand, in local coordinates. The rescue point wins over
// a landing, and a landing older than its lifetime gives none.
std::optional<Vec3> CarAccess::OtherBoatExitPoint() const {
  if (isSOS_EnemyCar) return player->ToLocal(isSOS_EnemyCar_pos);
  if (_boatLanding && Time::Now() < _boatLandingTime + kLandingLifetime) return player->ToLocal(_boatLanding->position);
  return std::nullopt;
}

void CarAccess::RequestExit(const Landing& landing) {
  // Kept for _ExitCar, which puts the player at this same place.
  _requestedExit = landing;
  lastTimeSendSpawnToServer = Time::Now();
  PacketWriteRequest request;
  // The leading false means leaving, where EnterCar sends true. The two flags at the end say
  // whether the player was in the own car or in none; both false means another player's.
  request.addBool(false).addVec3(landing.position).addFloat(landing.yaw);
  player->network->Send(ServerAction::EnterExitCar,
                        request.addBool(enterCarId == kOwnCar).addBool(enterCarId == kNoCar));
}

void CarAccess::_EnterCar() {
  // TakeTheWheel uses the car without testing it, so this check has to come first.
  if (player->IsCar()) TakeTheWheel();
}

// Carries out the exit. A passenger's goes to RemoteRides; from the own car the character is
// placed first and then given back control.
void CarAccess::_ExitCar() {
  if (enterCarId >= 0) return player->Find<RemoteRides>()->OffEnterCarId();
  if (player->InCar()) {
    // The server may also put the player out unasked.
    const Object& car = *player->car;
    // Without a request the player lands beside the car, or at its own position when both sides
    // are blocked.
    const Landing landing = _requestedExit.value_or(
        Landing{player->ToWorld(FindExitBeside(car, -1).value_or(car.Position())), car.Euler().y});
    // This has to precede LeaveTheWheel, which turns the camera to the character's new heading.
    player->transform_PlayerController->SetPose(player->ToLocal(landing.position), FromEuler(0, landing.yaw, 0));
    LeaveTheWheel();
  }
  enterCarId = kNoCar;
}

// Ends a drive by removing the car. LeaveTheWheel still needs the car, and its position is read
// before RemoveCurrentCar, for the distance test afterwards.
void CarAccess::_ExitCarDelivery() {
  if (!player->IsCar()) return;
  Object& character = *player->transform_PlayerController;
  character.Translate(kUp * 0.1f);
  LeaveTheWheel();
  const Vec3 carPosition = player->car->Position();
  RemoveCurrentCar();
  garage_select_car_id_SpawnCar_Temp = kNoSlot;
  // A character 30 m from the car is on ground still loaded and is done; at 120 m the arrival is
  // noted and the loading screen covers the wait.
  if (Distance(character.Position(), carPosition) <= kStreamedDistance) return;

  player->arrival.posExitCarDelivery = character.Position();
  player->arrival.isExitCarDelivery = true;
  player->arrival.taxiStartTime = Time::Now() + kArrivalWait;
  player->_loadingScreen->Show();
}

// Hands view and control from the character to the own car. LeaveTheWheel undoes it, so a switch
// added to one usually needs its counterpart in the other.
void CarAccess::TakeTheWheel() {
  Korvel_VehicleController& car = *player->car_Korvel;
  player->ThirdPerson_GO->SetActive(false);
  camera_Korvel->SetTarget(car.GetObject());
  camera_Korvel->TPSDistance = car.cameraTpsDistance;
  camera_Korvel->TPSHeight = car.cameraTpsHeight;
  camera_Korvel->TPSOffset.y = car.cameraTpsOffsetY;
  camera_Korvel->GetObject().SetActive(true);
  KorvelCanvas_GO->SetActive(true);

  const Ref<RaceState> race = player->Find<RaceState>();
  // On the grid the engine runs but the car does not obey yet.
  car.canControl = !(race && race->AtGrid());
  car.SetEngine(true);
  player->carPlayer->SetHeadlights(true);
  enterCarId = kOwnCar;
  // A landing left from an earlier ride would otherwise be used if the server put the player out
  // unasked.
  _requestedExit.reset();
  player->SetInCar(true);
  SetFuelStationStatus(true);
}

// Gives view and control back to the character, which must already stand at its landing. The car
// must still exist, as its engine and lights are switched off here.
void CarAccess::LeaveTheWheel() {
  KorvelCanvas_GO->SetActive(false);
  camera_Korvel->GetObject().SetActive(false);
  player->IsTeleporting = true;
  // DeltaAngle turns the heading into a signed angle, so 270 becomes -90.
  player->characterCamera->mouseX = DeltaAngle(0, player->transform_PlayerController->Euler().y);
  player->ThirdPerson_GO->SetActive(true);
  player->characterCamera->ForceUpdateCameraMovement();

  player->car_Korvel->canControl = false;
  player->car_Korvel->SetEngine(false);
  player->carPlayer->SetHeadlights(false);
  enterCarId = kNoCar;
  player->SetInCar(false);
  SetFuelStationStatus(false);
}

// Shows only the markers the current car can use: fuel or charging for a road car that consumes,
// the pier's for a boat outside work. With isEnable false all of them are hidden, whatever the
// car.
void CarAccess::SetFuelStationStatus(bool isEnable) {
  const Korvel_VehicleController* car = player->car_Korvel.Get();
  const bool road = isEnable && car && !car->isBoat && car->useFuelConsumption;
  const bool pier = isEnable && car && car->isBoat && !player->isWork;
  // `road` is true only with a car, so the pointer is not read when it is null.
  for (const Ref<Object>& marker : player->world->fuelStations) marker->SetActive(road && !car->IsElectricCar);
  for (const Ref<Object>& marker : player->world->ElectricStations) marker->SetActive(road && car->IsElectricCar);
  for (const Ref<Object>& marker : player->world->fuelStationsPier) marker->SetActive(pier);
  if (const Ref<Object>& marker = player->world->tuningCylinder) {
    marker->SetActive(isEnable && !player->car_Korvel->isBoat && !IsDeliveryTaskLaunched(*player) &&
                      IsCurrentCarAvailable());
  }
}

void CarAccess::OpenCloseDoorCar() {
  if (!player->IsCar()) return;
  bool& closed = player->car_Korvel->isDoorClose;
  // `closed` refers to the controller's own field, so this changes the car at once and the server
  // is sent the new state.
  closed = !closed;
  player->network->Send(ServerAction::OpenOrCloseCarDoors, PacketWriteRequest().addBool(closed));
}

// True for one second after a request: one sent at second 20 blocks through 21.
bool CarAccess::IsAwaitingAnswer() const { return Time::Now() <= lastTimeSendSpawnToServer + kAnswerWait; }

// Tells whether a boat has land to step onto, and leaves the place in _boatLanding for the exit. A
// success is reused for its lifetime; a failure is not, so the next call searches again.
bool CarAccess::CheckPositionOpenBoatButton() {
  if (_boatLanding && Time::Now() < _boatLandingTime + kLandingLifetime) return true;
  const Object& boat = *player->GetTransformPlayer();
  const auto land = FindLevelLand(*player, {.center = boat.Position(), .rings = kLandingRings});
  _boatLanding = land ? std::optional(Landing{player->ToWorld(*land), boat.Euler().y}) : std::nullopt;
  _boatLandingTime = Time::Now();
  return land.has_value();
}

// Frees a stuck vehicle. A car is turned at random, moved if it has no room and dropped from
// above; a boat goes to open water with its heading kept, or stays put if there is none.
void CarAccess::RotateCar() {
  if (!player->InCar()) return;
  Object& car = *player->car;
  const float yaw = car.Euler().y;
  if (!player->car_Korvel->isBoat) {
    player->carPlayer->TeleportFix();
    // The random turn and small shift make each try differ from the last: a heading of 30 may
    // become anything from -60 to 120.
    const float turned = yaw + Random::Range(-90.0f, 90.0f);
    Vec3 ground = car.Position() + Vec3(Random::Range(-0.1f, 0.1f), 0, Random::Range(-0.1f, 0.1f));
    // Turned where it is, a car on a post or against a wall would come down onto it again: it is put down beside it.
    if (!HasRoomForCar(ground, turned)) ground = FindRoomForCarNear(ground, turned).value_or(ground);
    car.SetPose(ground + kUp * kUnstickLift, FromEuler(0, turned, 0));
  } else if (const auto water = FindOpenWater(*player, {.center = car.Position()})) {
    player->carPlayer->TeleportFix();
    car.SetPose(*water, FromEuler(0, yaw, 0));
  }
}

}  // namespace Velmora
