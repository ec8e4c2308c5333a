/*
 * Gives a driven car or boat its own sources, created once as children of the vehicle and kept for
 * the controller's life. Loops start silent and are started by the frame update, which sets their
 * volume and pitch from the vehicle's state. The starter and the gear change are single shots,
 * played by the car's events. A boat has one loop, eased by the base class.
 */
#include "vehicles/sounds/player_vehicle_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/wheel_collider.h"
#include "vehicles/driving/korvel_settings.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/korvel_wheel_collider.h"

namespace Velmora {
namespace {

// A source's name, and its distances in metres.
struct SourceKind {
  const char* name;
  float minDistance;
  float maxDistance;
};

// Indexed by SoundType, so the rows must keep the order of that enum.
constexpr PerSound<SourceKind> kEngineSources = {{{{"Engine Sound Low AudioSource", 5, 25},
                                                   {"Engine Sound Low Off AudioSource", 5, 25},
                                                   {"Engine Sound Medium AudioSource", 5, 50},
                                                   {"Engine Sound Medium Off AudioSource", 5, 50},
                                                   {"Engine Sound High AudioSource", 5, 50},
                                                   {"Engine Sound High Off AudioSource", 5, 50},
                                                   {"Engine Sound Idle AudioSource", 5, 25},
                                                   {"Engine Start AudioSource", 1, 10}}}};

constexpr float kCoastingCutoff = 3000;  // Hz
// The loudest of each, and the speed at which it is reached: km/h, but for the brakes the wheel's rpm.
constexpr float kReverseVolume = 0.35f, kReverseSpeed = 50;
constexpr float kWindVolume = 0.25f, kWindSpeed = 300;
constexpr float kBrakeVolume = 0.5f, kBrakeRpm = 50;

// Every source gets a child object of its own, as a vehicle carries many at once.
AudioSource& NewAudioSource(Object& vehicle, const SourceKind& kind, AudioClipPtr clip, float volume) {
  auto& source = vehicle.CreateChild(kind.name).Add<AudioSource>();
  source.SetClip(std::move(clip));
  source.minDistance = kind.minDistance;
  source.maxDistance = kind.maxDistance;
  source.volume = volume;
  return source;
}

// Silent until it is given a volume.
AudioSource& NewLoop(Object& vehicle, const SourceKind& kind, AudioClipPtr clip) {
  AudioSource& source = NewAudioSource(vehicle, kind, std::move(clip), 0);
  source.loop = true;
  return source;
}

// Also starts a loop that has yet to play or was stopped, so callers need not track which are
// running.
void KeepPlaying(AudioSource& source, float volume, float pitch) {
  source.volume = volume;
  source.pitch = pitch;
  if (!source.IsPlaying()) source.Play();
}

}  // namespace

PlayerCarSoundsController::PlayerCarSoundsController(Korvel_VehicleController& car, const CarSoundsData& data,
                                                     const PitchVolumeSettings& settings)
    : CarSoundsController(data, settings), _car(car) {
  using enum SoundType;
  Object& vehicle = car.GetObject();
  // Sources exist just for the layout's layers. The frame update walks the same list, so audioType
  // must not change to a layout with other layers after this.
  for (SoundType layer : LayersOf(car.audioType)) {
    _engine[layer] = NewLoop(vehicle, kEngineSources[layer], data[layer]);
    // The filter dulls the "off" layers above 3000 Hz when the car asks for these sounds to be
    // made that way.
    if (IsOffLayer(layer) && car.autoCreateEngineOffSounds)
      _engine[layer]->GetObject().Add<LowPassFilter>().cutoff = kCoastingCutoff;
  }
  _engine[Idle] = NewLoop(vehicle, kEngineSources[Idle], data[Idle]);
  _engine[Start] = NewAudioSource(vehicle, kEngineSources[Start], data[Start], 1);

  const Korvel_Settings& shared = Korvel_Settings::Instance();
  reversingSound = NewLoop(vehicle, {"Reverse Sound AudioSource", 1, 10}, AudioClip::Load(shared.reversingClip));
  windSound = NewLoop(vehicle, {"Wind Sound AudioSource", 1, 10}, AudioClip::Load(shared.windClip));
  brakeSound = NewLoop(vehicle, {"Brake Sound AudioSource", 1, 10}, AudioClip::Load(shared.brakeClip));
  // One clip is picked at random here and serves every gear change of this car.
  gearShiftingSound = NewAudioSource(vehicle, {"Gear Shifting AudioSource", 1, 5},
                                     AudioClip::Load(Random::Shared().Pick(shared.gearShiftingClips)),
                                     shared.maxGearShiftingSoundVolume);

  car.OnStartEngine.Subscribe(this, &PlayerCarSoundsController::PlayStartSound);
  // An electric car has no gear change to hear, so its event is left without a listener.
  if (!car.IsElectricCar) car.OnGearShifting.Subscribe(this, &PlayerCarSoundsController::PlayGearShifting);
}

void PlayerCarSoundsController::PlayStartSound() { _engine[SoundType::Start]->Play(); }

void PlayerCarSoundsController::PlayGearShifting() {
  // A change that comes while the last one still sounds is not heard, instead of cutting it short.
  if (!gearShiftingSound->IsPlaying()) gearShiftingSound->Play();
}

void PlayerCarSoundsController::EngineSounds() {
  const Korvel_VehicleController& car = *_car;
  // In the garage the sources are left as they are; the loops have not been started if the car has
  // been there from the beginning.
  if (car.isGarage) return;
  const EngineMix mix =
      EngineMix::At(car.engineRPM, car.maxEngineRPM, car.throttleInput, car.audioType, _pitchVolumeSettings);
  // A stopped engine takes the pitch of all its layers to 0, and the idle volume too, while the
  // loops stay ready for the next start.
  const float running = car.engineRunning ? 1 : 0;
  for (SoundType layer : LayersOf(car.audioType)) KeepPlaying(*_engine[layer], mix.volumes[layer], mix.pitch * running);
  KeepPlaying(*_engine[SoundType::Idle], mix.volumes[SoundType::Idle] * running, mix.pitch * running);
  // At 150 km/h the wind reaches 0.125, half its loudest. The pitch is drawn anew on each call, so
  // that the loop wavers.
  KeepPlaying(*windSound, kWindVolume * Clamp01(car.speed / kWindSpeed), Random::Range(0.9f, 1.0f));
  Reversing();
  Braking();
}

void PlayerCarSoundsController::Reversing() {
  // Without control, or in any direction but backwards, the whine stops outright; KeepPlaying
  // starts it again on the next reversing frame.
  if (!_car->canControl || _car->direction != -1) return reversingSound->Stop();
  // One number serves as both volume and pitch, so the whine rises as it gets louder: 0.175 at 25
  // km/h, and 0.35 from 50 km/h on.
  const float level = kReverseVolume * Clamp01(_car->speed / kReverseSpeed);
  KeepPlaying(*reversingSound, level, level);
}

void PlayerCarSoundsController::Braking() {
  const WheelCollider& left = *_car->FrontLeftWheelCollider->wheelCollider;
  const WheelCollider& right = *_car->FrontRightWheelCollider->wheelCollider;
  // The front wheels' torque as a share of the most that both can take. With brakeTorque at 2000
  // and 1000 on each wheel it is 0.5.
  const float pressure = InverseLerp(0, 2 * _car->brakeTorque, left.brakeTorque + right.brakeTorque);
  // At that half pressure and 25 rpm on the left wheel the volume is 0.5 * 0.5 * 0.5, so 0.125.
  // When not driving forwards the loop runs on silently.
  KeepPlaying(*brakeSound, _car->direction == 1 ? kBrakeVolume * pressure * Clamp01(left.Rpm() / kBrakeRpm) : 0, 1);
}

PlayerBoatSoundsController::PlayerBoatSoundsController(Korvel_VehicleController& boat, const CarSoundsData& data,
                                                       const PitchVolumeSettings& settings)
    : CarSoundsController(data, settings),
      _car(boat),
      engineSoundHigh(NewLoop(boat.GetObject(), kEngineSources[SoundType::HighOn], data[SoundType::HighOn])) {}

void PlayerBoatSoundsController::EngineSounds() {
  const Korvel_VehicleController& boat = *_car;
  // The sound needs a boat that is controlled and has fuel; it resumes on the first frame that
  // both are true again outside the garage.
  if (boat.isGarage || !boat.canControl || boat.fuelTank <= 0) return engineSoundHigh->Stop();
  if (!engineSoundHigh->IsPlaying()) engineSoundHigh->Play();
  // Whichever input is pressed harder sets the effort, so braking raises the engine's sound as the
  // throttle does. With neither pressed it settles towards idle.
  const float effort = std::max(boat.throttleInput, boat.brakeInput);
  EaseBoatSound(*engineSoundHigh, effort, Time::kFixedStep * (effort > 0 ? 1 : kBoatSettling));
}

}  // namespace Velmora
