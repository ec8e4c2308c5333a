/*
 * Builds the template of a pooled source, fits a borrowed one with a clip and settings on its
 * vehicle, and detaches it on release.
 */
#include "vehicles/sounds/car_audio_source.h"

#include "engine/audio/audio_source.h"

namespace Velmora {

CarAudioSource& CarAudioSource::CreateTemplate() {
  constexpr float kCutoff = 3000;  // Hz
  constexpr int kPriority = 160;   // the player's own sounds come first
  Object& object = Object::CreateTemplate("Car Audio Source");
  auto& source = object.Add<CarAudioSource>();
  source._audioSource = object.Add<AudioSource>();
  source._audioSource->priority = kPriority;
  source._audioLowPassFilter = object.Add<LowPassFilter>();
  source._audioLowPassFilter->cutoff = kCutoff;
  return source;
}

void CarAudioSource::Apply(AudioClipPtr clip, Object& parent, const EnemySoundData& data) {
  GetObject().SetParent(&parent);
  GetObject().SetLocalPose({}, {});
  AudioSource& source = *_audioSource;
  // The source may still hold the last borrower's sound, so it stops before the clip and every
  // setting that a borrower chooses are replaced.
  source.Stop();
  source.SetClip(std::move(clip));
  source.minDistance = data.MinDistance;
  source.maxDistance = data.MaxDistance;
  source.volume = data.Volume;
  source.pitch = 1;
  source.loop = data.Loop;
  source.playOnEnable = data.PlayNow;
  _audioLowPassFilter->SetEnabled(data.HaveLowPass);
  // Activated after the settings, as playOnEnable and the clip must be in place by the time the
  // object is enabled.
  GetObject().SetActive(true);
  if (data.PlayNow) source.Play();
}

void CarAudioSource::Release() {
  PooledObject::Release();
  GetObject().SetParent(nullptr);
}

AudioSource& CarAudioSource::Source() const { return *_audioSource; }

}  // namespace Velmora
