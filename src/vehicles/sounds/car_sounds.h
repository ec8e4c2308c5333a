#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "vehicles/sounds/engine_mix.h"

namespace Velmora {

class AudioSource;
class ObjectPool;

// Sounds one kind of vehicle.
class CarSoundsController : public Tracked {
 public:
  CarSoundsController(const CarSoundsData& data, const PitchVolumeSettings& settings)
      : _carSoundsData(data), _pitchVolumeSettings(settings) {}

  // Each frame.
  virtual void EngineSounds() = 0;

 protected:
  // A boat's engine settles this many times as fast as it picks up.
  static constexpr float kBoatSettling = 3;

  // Eases a boat's one source from idling (0) towards flat out (1), by a share of the way.
  void EaseBoatSound(AudioSource& source, float effort, float share) const;

  CarSoundsData _carSoundsData;
  PitchVolumeSettings _pitchVolumeSettings;
};

// Gives a vehicle the sounds that suit it: car or boat, driven here or by another player.
class CarSounds : public Component {
 public:
  // After the vehicle has had its frame.
  static constexpr CallOrder kOrder = CallOrder::AfterCamera;

  // Another player's vehicle borrows its sources from the pool; a driven one needs none.
  CarSounds(CarSoundsData data, ObjectPool* sourcePool);

  void OnWake() override;
  void OnFrame() override;

 private:
  CarSoundsData _carSoundsData;
  // The baked loops hold up over more than two octaves.
  PitchVolumeSettings _pitchVolumeSettings{.minEngineSoundPitch = 0.42f, .maxEngineSoundPitch = 2.1f};
  Ref<ObjectPool> _sourcePool;
  Fresh<std::unique_ptr<CarSoundsController>> _carSoundsController;
};

}  // namespace Velmora
