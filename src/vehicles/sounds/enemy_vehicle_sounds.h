#pragma once

#include "vehicles/sounds/car_sounds.h"

namespace Velmora {

class CarAudioSource;
class EnemyCar;

// The sounds of another player's vehicle, on sources that it borrows only while they can be heard.
class EnemySoundsController : public CarSoundsController {
 public:
  EnemySoundsController(EnemyCar& car, ObjectPool& sourcePool, const CarSoundsData& data,
                        const PitchVolumeSettings& settings);

 protected:
  // The source for a sound, borrowed now if need be; null when the engine has no such clip.
  AudioSource* Hold(SoundType type);
  void LetGo(SoundType type);
  void DisableSounds();

  Ref<EnemyCar> _car;
  PerSound<Ref<CarAudioSource>> _slots;

 private:
  Ref<ObjectPool> _sourcePool;
};

// A car: the engine's layers and the starter, flat while the local player rides in it.
class EnemyCarSoundsController : public EnemySoundsController {
 public:
  EnemyCarSoundsController(EnemyCar& car, ObjectPool& sourcePool, const CarSoundsData& data,
                           const PitchVolumeSettings& settings);

  void EngineSounds() override;

 private:
  void PlayStartSound();
  void Sound(SoundType type, const EngineMix& mix);
};

// A boat: one layer that rises while it gathers speed.
class EnemyBoatSoundsController : public EnemySoundsController {
 public:
  using EnemySoundsController::EnemySoundsController;

  void EngineSounds() override;

 private:
  float speedBoat_star = 0;  // a frame ago
};

}  // namespace Velmora
