/*
 * Tracks what each source plays and how far it has got, without producing sound. Enabled sources
 * register in Running, and Advance moves their playbacks on.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/math.h"

namespace Velmora {

std::vector<AudioSource*>& AudioSource::Running() {
  static std::vector<AudioSource*> sources;
  return sources;
}

AudioSource::Playback AudioSource::Begin(AudioClipPtr clip, double position, float volumeScale) {
  static uint64_t lastId = 0;
  // Every start, a seek included, gets a new id, which tells it from an earlier run of the same
  // clip.
  return {std::move(clip), position, volumeScale, ++lastId};
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip != _clip) _state->main = {};
  _clip = std::move(clip);
}

void AudioSource::Play() {
  if (_clip && IsRunning()) _state->main = Begin(_clip, 0, 1);
}

void AudioSource::PlayOnce(AudioClipPtr clip, float volumeScale) {
  if (clip && IsRunning()) _state->extras.push_back(Begin(std::move(clip), 0, volumeScale));
}

void AudioSource::Stop() { *_state = {}; }

void AudioSource::Seek(float seconds) {
  if (IsPlaying()) _state->main = Begin(_clip, seconds > 0 ? std::min(seconds, _clip->Length()) : 0, 1);
}

void AudioSource::OnEnable() {
  Running().push_back(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  std::erase(Running(), this);
  Stop();
}

void AudioSource::Advance(float seconds) {
  const auto advance = [step = pitch > 0 ? seconds * pitch : 0](Playback& playback, bool loops) {
    // The first call only marks the playback as begun, so that it is heard from its starting
    // position.
    if (!playback.clip || !std::exchange(playback.begun, true)) return;
    playback.position += step;
    if (playback.position < playback.clip->Length()) return;
    if (loops) {
      // Keeps the overshoot: 2.1 seconds into a 2-second clip becomes 0.1.
      playback.position = std::fmod(playback.position, playback.clip->Length());
    } else {
      playback = {};
    }
  };
  advance(_state->main, loop);
  for (Playback& extra : _state->extras) advance(extra, false);
  // Finished extras are removed only after the loop, which leaves its iteration undisturbed.
  std::erase_if(_state->extras, [](const Playback& extra) { return !extra.clip; });
}

}  // namespace Velmora
