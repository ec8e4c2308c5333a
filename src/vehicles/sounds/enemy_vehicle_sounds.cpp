/*
 * Sounds other players' vehicles through sources borrowed from a pool and remembered in one slot
 * per sound. Hold fills a slot on first use and LetGo empties it, so a layer that fades out gives
 * its source back. The engine's start and stop arrive as events; the rest is worked out each frame
 * from the vehicle's state.
 */
#include "vehicles/sounds/enemy_vehicle_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "vehicles/enemy_car.h"
#include "vehicles/sounds/car_audio_source.h"

namespace Velmora {
namespace {

constexpr float kFaintestVolume = 0.05f;

EnemySoundData DataFor(SoundType type) {
  if (type == SoundType::Start) return {.Volume = 1, .Loop = false};
  return {.Volume = type == SoundType::Idle ? 0.5f : 0, .HaveLowPass = IsOffLayer(type)};
}

// A car turns flat while isMine is set; a boat stays positioned in the world.
float BlendFor(const EnemyCar& car) { return car.isMine && !car.isBoat ? 0 : 1; }

}  // namespace

EnemySoundsController::EnemySoundsController(EnemyCar& car, ObjectPool& sourcePool, const CarSoundsData& data,
                                             const PitchVolumeSettings& settings)
    : CarSoundsController(data, settings), _car(car), _sourcePool(sourcePool) {
  // Stopping the engine returns every source, which the car's frame update relies on: it does
  // nothing more once the engine is off.
  car.OnStopEngine.Subscribe(this, &EnemySoundsController::DisableSounds);
}

AudioSource* EnemySoundsController::Hold(SoundType type) {
  if (!_carSoundsData[type]) return nullptr;
  if (!_slots[type]) {
    _slots[type] = dynamic_cast<CarAudioSource&>(_sourcePool->GetDisabledObject());
    _slots[type]->Apply(_carSoundsData[type], _car->GetObject(), DataFor(type));
  }
  AudioSource& source = _slots[type]->Source();
  // Set on each call and not just on borrowing, since isMine may change while the source is held.
  source.spatialBlend = BlendFor(*_car);
  return &source;
}

void EnemySoundsController::LetGo(SoundType type) {
  // The slot is emptied before the release, and an empty slot is left alone, so letting go twice
  // does no harm.
  if (const Ref<CarAudioSource> held = std::exchange(_slots[type], nullptr)) held->Release();
}

void EnemySoundsController::DisableSounds() {
  for (size_t type = 0; type < kSoundTypeCount; ++type) LetGo(static_cast<SoundType>(type));
}

EnemyCarSoundsController::EnemyCarSoundsController(EnemyCar& car, ObjectPool& sourcePool, const CarSoundsData& data,
                                                   const PitchVolumeSettings& settings)
    : EnemySoundsController(car, sourcePool, data, settings) {
  car.OnStartEngine.Subscribe(this, &EnemyCarSoundsController::PlayStartSound);
}

void EnemyCarSoundsController::PlayStartSound() {
  if (_slots[SoundType::Start] && _slots[SoundType::Start]->Source().IsPlaying()) return;
  // A starter that has finished still fills its slot. It must go first, because Hold starts a
  // sound only when it borrows.
  LetGo(SoundType::Start);
  const AudioSource* starter = Hold(SoundType::Start);
  _car->DisableStartEngine(starter ? starter->Clip()->Length() : 0);
}

void EnemyCarSoundsController::EngineSounds() {
  const EnemyCar& car = *_car;
  // The engine's layers wait until the starter is over, and then its source goes back.
  if (car.isStartEngine) return;
  LetGo(SoundType::Start);
  if (!car.EngineIsRunning) return;
  const EngineMix mix =
      EngineMix::At(car.engineRPM, car.maxEngineRPM, car.throttleInput, car.audioType_2, _pitchVolumeSettings);
  for (SoundType layer : LayersOf(car.audioType_2)) Sound(layer, mix);
  Sound(SoundType::Idle, mix);
}

void EnemyCarSoundsController::Sound(SoundType type, const EngineMix& mix) {
  // With a top volume of 0.85, a throttle of 0.05 leaves an "on" layer at most 0.0425, so its
  // source is returned.
  if (mix.volumes[type] <= kFaintestVolume) return LetGo(type);
  if (AudioSource* source = Hold(type)) {
    source->volume = mix.volumes[type];
    source->pitch = mix.pitch;
  }
}

void EnemyBoatSoundsController::EngineSounds() {
  if (!_car->EngineIsRunning) return DisableSounds();
  const float speed = _car->speedBoat;
  // Holding a steady speed still counts as pulling; slowing down or standing still lets the engine
  // settle.
  const bool pulling = speed != 0 && speed >= speedBoat_star;
  speedBoat_star = speed;
  if (AudioSource* source = Hold(SoundType::HighOn))
    EaseBoatSound(*source, pulling ? 1 : 0, Time::Delta() * (pulling ? 1 : kBoatSettling));
}

}  // namespace Velmora
