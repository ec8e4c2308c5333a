#pragma once

#include "engine/audio/audio_clip.h"
#include "uikit/object_pool.h"

namespace Velmora {

class AudioSource;
class LowPassFilter;

// How a borrowed source plays. Distances are metres.
struct EnemySoundData {
  float MinDistance = 2;
  float MaxDistance = 25;
  float Volume = 0;
  bool Loop = true;
  bool PlayNow = true;
  bool HaveLowPass = false;
};

// An audio source that other players' vehicles borrow while they have something to be heard.
class CarAudioSource : public PooledObject {
 public:
  static CarAudioSource& CreateTemplate();

  void Apply(AudioClipPtr clip, Object& parent, const EnemySoundData& data);
  void Release() override;
  AudioSource& Source() const;

 private:
  Ref<AudioSource> _audioSource;
  Ref<LowPassFilter> _audioLowPassFilter;
};

}  // namespace Velmora
