/*
 * Once per audio phase, moves every running source on in time and gathers what can be heard as a
 * list of voices. The list is ranked, cut to the number of voices available and handed to the
 * device. Sources advance even without a device, so game code sees the same playback either way.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"

namespace Velmora {
namespace {

constexpr float kFaintestGain = 0.001f;
constexpr float kLowestPitch = 0.01f;
// Leaves room for several loud sources at once.
constexpr float kHeadroom = 0.7f;
// The share of a source's range after which it fades out, so that it does not end with a step.
constexpr float kFadeStart = 0.6f;

float DistanceGain(const AudioSource& source, float distance) {
  if (distance <= source.minDistance) return 1;
  const float range = InverseLerp(source.minDistance, source.maxDistance, distance);
  return distance >= source.maxDistance ? 0 : source.minDistance / distance * SmoothStep(1, kFadeStart, range);
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) {
  if (output != AudioOutput::None) {
    _device = SoundDevice::Open(output);
    if (!_device) Log::Warning("No sound device could be opened; the game is silent");
  }
  Loop::On(Phase::Audio).Subscribe(this, &AudioSystem::Update);
}

AudioSystem::~AudioSystem() {
  // Both settings are static and would otherwise carry over to the next system.
  AudioListener::SetVolume(1);
  AudioListener::SetPaused(false);
}

std::vector<Vec2> AudioSystem::Capture(double seconds) {
  return _device ? _device->Render(RoundToInt(seconds * kLoopbackRate)) : std::vector<Vec2>();
}

void AudioSystem::Update() {
  std::vector<Voice> voices;
  if (!AudioListener::IsPaused()) {
    for (AudioSource* source : AudioSource::Running()) {
      // Runs before the voices are gathered, so a clip that has just ended is already gone. While
      // paused this is skipped, and the empty list still goes to the device.
      source->Advance(Time::RealDelta());
      if (_device) AddVoices(*source, voices);
    }
  }
  if (!_device) return;
  // Lowest priority number first, then the loudest, then the oldest run, so that equal voices keep
  // a stable order between updates.
  std::ranges::sort(voices, {}, [](const Voice& voice) { return std::tuple(voice.priority, -voice.gain, voice.id); });
  voices.resize(std::min<size_t>(voices.size(), kVoiceCount));
  _device->Sound(voices);
}

void AudioSystem::AddVoices(const AudioSource& source, std::vector<Voice>& voices) {
  const AudioSource::State& state = *source._state;
  // Written as a negation so that a NaN pitch is rejected too.
  if (source.mute || !(source.pitch >= kLowestPitch) || (!state.main.clip && state.extras.empty())) return;

  Voice voice{.pitch = source.pitch, .priority = source.priority};
  // Stays 0 without a listener, which silences the positional share and leaves the flat one.
  float reach = 0;
  if (const AudioListener* listener = AudioListener::Current()) {
    const Object& ears = listener->GetObject();
    const Vec3 offset = ears.DirectionToLocal(source.GetObject().Position() - ears.Position());
    // The offset is in the listener's own space, so panning follows its turning. An offset of (3,
    // 0, 4) with a minDistance of 1 pans by 3 / 5 = 0.6 when fully positional.
    reach = DistanceGain(source, Length(offset));
    // A source that is all but inside the head has no side.
    voice.pan = Clamp01(source.spatialBlend) * offset.x / std::max({Length(offset), source.minDistance, 1.0f});
  }
  const float gain = Clamp01(source.volume) * Lerp(1, reach, source.spatialBlend) * AudioListener::Volume() * kHeadroom;
  const LowPassFilter* filter = source.GetObject().Get<LowPassFilter>();
  if (filter && filter->IsEnabled()) voice.cutoff = filter->cutoff;

  const auto add = [&](const AudioSource::Playback& playback, bool loops) {
    voice.id = playback.id;
    voice.clip = playback.clip;
    voice.position = static_cast<float>(playback.position);
    voice.loop = loops;
    voice.gain = gain * playback.volumeScale;
    // Inaudible playbacks are dropped here, before ranking, so they cannot take a place from one
    // that is heard.
    if (voice.clip && voice.gain >= kFaintestGain) voices.push_back(voice);
  };
  add(state.main, source.loop);
  for (const AudioSource::Playback& extra : state.extras) add(extra, false);
}

}  // namespace Velmora
