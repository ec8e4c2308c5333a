#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Velmora {

// Plays a clip at its object's position, or flat. It keeps its own time, so it behaves the same whether or not it is
// heard. It stops when it is disabled or hidden.
class AudioSource : public Component {
 public:
  float volume = 1;  // 0..1
  float pitch = 1;   // rate of playing; at 0 the clip stands still
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  float spatialBlend = 1;   // 0 flat, 1 positional
  float minDistance = 1;    // metres; full volume within it
  float maxDistance = 500;  // metres; silent beyond it
  int priority = 128;       // lower numbers keep their voices when there are too few

  const AudioClipPtr& Clip() const { return _clip; }
  // Another clip than the present one stops the source.
  void SetClip(AudioClipPtr clip);

  // From the start. Does nothing without a clip or while the source is not running.
  void Play();
  // Plays a clip once, on top of whatever else sounds.
  void PlayOnce(AudioClipPtr clip, float volumeScale = 1);
  void Stop();
  // Whether the source's own clip plays.
  bool IsPlaying() const { return _state->main.clip != nullptr; }

  // Seconds into the clip; 0 when stopped.
  float Position() const { return static_cast<float>(_state->main.position); }
  // Only while playing; held within the clip.
  void Seek(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;

  // One unbroken run through a clip.
  struct Playback {
    AudioClipPtr clip;    // null once it is over
    double position = 0;  // seconds
    float volumeScale = 1;
    uint64_t id = 0;
    bool begun = false;  // the mixer has seen it
  };
  struct State {
    Playback main;
    std::vector<Playback> extras;
  };

  static std::vector<AudioSource*>& Running();
  static Playback Begin(AudioClipPtr clip, double position, float volumeScale);
  void Advance(float seconds);

  AudioClipPtr _clip;
  Fresh<State> _state;
};

// Muffles the audio source on the same object while it is enabled.
class LowPassFilter : public Component {
 public:
  float cutoff = 5000;  // Hz
};

}  // namespace Velmora
