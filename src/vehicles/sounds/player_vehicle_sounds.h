#pragma once

#include "vehicles/sounds/car_sounds.h"

namespace Velmora {

class Korvel_VehicleController;

// A driven car: its engine's layers, the starter, gear changes, reverse whine, wind and brakes.
class PlayerCarSoundsController : public CarSoundsController {
 public:
  PlayerCarSoundsController(Korvel_VehicleController& car, const CarSoundsData& data,
                            const PitchVolumeSettings& settings);

  void EngineSounds() override;

 private:
  void PlayStartSound();
  void PlayGearShifting();
  void Reversing();
  void Braking();

  Ref<Korvel_VehicleController> _car;
  PerSound<Ref<AudioSource>> _engine;  // empty for what the layout lacks
  Ref<AudioSource> gearShiftingSound;
  Ref<AudioSource> reversingSound;
  Ref<AudioSource> windSound;
  Ref<AudioSource> brakeSound;
};

// A driven boat: one layer that follows the throttle.
class PlayerBoatSoundsController : public CarSoundsController {
 public:
  PlayerBoatSoundsController(Korvel_VehicleController& boat, const CarSoundsData& data,
                             const PitchVolumeSettings& settings);

  void EngineSounds() override;

 private:
  Ref<Korvel_VehicleController> _car;
  Ref<AudioSource> engineSoundHigh;
};

}  // namespace Velmora
