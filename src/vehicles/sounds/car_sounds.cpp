/*
 * Chooses one controller when the component wakes, by the vehicle found on the same object and
 * whether it is a boat, and then runs that controller each frame. The settings are handed over at
 * that moment, so isBoat must be set before waking.
 */
#include "vehicles/sounds/car_sounds.h"

#include "engine/audio/audio_source.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/enemy_car.h"
#include "vehicles/sounds/enemy_vehicle_sounds.h"
#include "vehicles/sounds/player_vehicle_sounds.h"

namespace Velmora {

void CarSoundsController::EaseBoatSound(AudioSource& source, float effort, float share) const {
  const PitchVolumeSettings& settings = _pitchVolumeSettings;
  source.volume =
      Lerp(source.volume, Lerp(settings.idleEngineSoundVolume, settings.maxEngineSoundVolume, effort), share);
  // From a pitch of 0.42, with effort 1 and a top pitch of 2.1, a share of 0.5 gives 1.26.
  source.pitch = Lerp(source.pitch, Lerp(settings.minEngineSoundPitch, settings.maxEngineSoundPitch, effort), share);
}

CarSounds::CarSounds(CarSoundsData data, ObjectPool* sourcePool)
    : _carSoundsData(std::move(data)), _sourcePool(sourcePool) {}

void CarSounds::OnWake() {
  auto& controller = *_carSoundsController;
  if (auto* car = GetObject().Get<Korvel_VehicleController>()) {
    if (car->isBoat) {
      controller = std::make_unique<PlayerBoatSoundsController>(*car, _carSoundsData, _pitchVolumeSettings);
    } else {
      controller = std::make_unique<PlayerCarSoundsController>(*car, _carSoundsData, _pitchVolumeSettings);
    }
  } else if (auto* remote = GetObject().Get<EnemyCar>()) {
    // The pool is dereferenced in both branches below, so another player's vehicle must have been
    // given one.
    if (remote->isBoat) {
      controller =
          std::make_unique<EnemyBoatSoundsController>(*remote, *_sourcePool, _carSoundsData, _pitchVolumeSettings);
    } else {
      controller =
          std::make_unique<EnemyCarSoundsController>(*remote, *_sourcePool, _carSoundsData, _pitchVolumeSettings);
    }
  }
}

void CarSounds::OnFrame() {
  // Empty when the object had neither kind of vehicle on waking; then there is nothing to sound.
  if (const auto& controller = *_carSoundsController) controller->EngineSounds();
}

}  // namespace Velmora
