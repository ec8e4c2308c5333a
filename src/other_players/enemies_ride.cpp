// The local player riding in another player's car: the view follows the car, the car's music plays inside, and the
// ride ends, beside the car, when the server no longer seats the player in it.

#include "characters/on_foot/character_camera.h"
#include "engine/audio/audio_source.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "protocol/network.h"
#include "vehicles/cameras/korvel_camera.h"
#include "vehicles/enemy_car.h"
#include "vehicles/hud/ui_music_player.h"
#include "vehicles/own_car/car_access.h"
#include "vehicles/own_car/places_for_cars.h"

namespace Velmora {

int Enemies::RiddenCarId() const { return player->carAccess->enterCarId; }

// The music flag is raised only when no car was being ridden before, so a repeated call during the
// same ride does not start the track again.
void Enemies::StartRide(Enemie& record) {
  CarAccess& access = *player->carAccess;
  if (access.enterCarId < 0) record.player_music_is_updated = true;
  access.enterCarId = record.id;
  record.enemyCar->isMine = true;
}

// Returns at once while enterCarId is negative. A car that has lost its record or its view ends
// the ride here.
void Enemies::RideAlong() {
  if (RiddenCarId() < 0) return;
  Enemie* record = Described(cars, RiddenCarId());
  if (!record || !record->enemyCar) return OffEnterCarId();
  EnemyCar& view = *record->enemyCar;
  Korvel_Camera& camera = *player->carAccess->camera_Korvel;
  // The exchange lets this setup run once per ride. OffEnterCarId clears the flag, so the next
  // ride aims the camera at its own car.
  if (!std::exchange(_isRiding, true)) {
    camera.SetTarget(view.GetObject());
    camera.TPSDistance = view.cameraTpsDistance;
    camera.TPSHeight = view.cameraTpsHeight;
    camera.TPSOffset.y = view.cameraTpsOffsetY;
    camera.GetObject().SetActive(true);
    player->ThirdPerson_GO->SetActive(false);
  }
  // The flag is used up here, so the clip starts once per change and not at each call.
  if (std::exchange(record->player_music_is_updated, false)) {
    AudioSource& inside = *player->uI_Music_Player->audioSource2D;
    const AudioClipPtr clip = record->player_music != -1 ? UI_Music_Player::Track(record->player_music_track) : nullptr;
    // A start time outside the clip, such as 200 s into one of 180 s, stops the sound inside
    // instead of seeking past its end. A track of -1 leaves no clip and ends the same way.
    if (clip && record->player_music_track_time >= 0 && record->player_music_track_time < clip->Length()) {
      inside.SetClip(clip);
      inside.Play();
      inside.Seek(record->player_music_track_time);
    } else if (inside.IsPlaying()) {
      inside.Stop();
    }
  }
  // The hidden character is carried with the car, and OffEnterCarId later reads this position as
  // the seat.
  player->transform_PlayerController->SetPose(view.GetObject().Position(), view.GetObject().Rotation());
}

void Enemies::CheckRideSeat() {
  if (RiddenCarId() < 0) return;
  const Enemie* record = Described(cars, RiddenCarId());
  if (!record || !record->enemyCar) return OffEnterCarId();
  const auto& plates = record->enemyCar->playersPlacesTemp;
  // An empty list counts as seated, so the ride ends only when plates are listed and none carries
  // the local player's id.
  const bool isSeated = plates.empty() || std::ranges::any_of(plates, [&](const Ref<EnemieCanvasScript>& plate) {
                          return plate && plate->userId == network->userIdServer;
                        });
  if (!isSeated) OffEnterCarId();
}

// No value means that the car has no record. A car with a record may still come back with an empty
// enemyCar.
std::optional<RemoteRides::RemoteCar> Enemies::FindRemoteCar(int carId) const {
  const Enemie* record = FindCar(carId);
  if (!record) return std::nullopt;
  return RemoteCar{.isCloseDoor = record->isCloseDoor, .isFullCar = record->isFullCar, .enemyCar = record->enemyCar};
}

void Enemies::OffEnterCarId() {
  CarAccess& access = *player->carAccess;
  const auto found = cars.find(access.enterCarId);
  Enemie* record = found == cars.end() ? nullptr : &found->second;
  _isRiding = false;
  access.camera_Korvel->GetObject().SetActive(false);
  AudioSource& inside = *player->uI_Music_Player->audioSource2D;
  if (inside.IsPlaying()) inside.Stop();

  Object& character = *player->transform_PlayerController;
  const Vec3 seat = character.Position();
  const Ref<EnemyCar> view = record ? record->enemyCar : nullptr;
  if (view) record->player_music_is_updated = true;
  // Beside a car, on the right first; off a boat at the rescue point or the landing; else where the seat was.
  const std::optional<Vec3> beside = !view          ? std::nullopt
                                     : view->isBoat ? access.OtherBoatExitPoint()
                                                    : FindExitBeside(view->GetObject(), 1);
  // Only the yaw is kept, so a car tilted on a slope does not leave the character leaning.
  character.SetPose(beside.value_or(seat), FromEuler(0, character.Euler().y, 0));

  // Cleared only after the record has been looked up, since the lookup needs this id.
  access.enterCarId = CarAccess::kNoCar;
  access.isSOS_EnemyCar = false;
  player->IsTeleporting = true;
  player->characterCamera->mouseX = character.Euler().y;
  player->ThirdPerson_GO->SetActive(true);
  player->characterCamera->ForceUpdateCameraMovement();
}

}  // namespace Velmora
