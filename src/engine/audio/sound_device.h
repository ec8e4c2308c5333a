#pragma once

#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"

namespace Velmora {

// One thing to be heard in this frame.
struct Voice {
  uint64_t id = 0;  // the same from frame to frame while the clip runs on unbroken
  AudioClipPtr clip;
  float position = 0;  // seconds; where to start if it is not sounding yet
  bool loop = false;
  float gain = 1;
  float pitch = 1;
  float pan = 0;             // -1 left, 1 right
  float cutoff = kInfinity;  // Hz
  int priority = 0;
};

// An open sound output with a fixed number of channels.
class SoundDevice {
 public:
  // Null when the machine has no such output.
  static std::unique_ptr<SoundDevice> Open(AudioOutput output);
  virtual ~SoundDevice() = default;

  // From now on exactly these are heard; at most AudioSystem::kVoiceCount.
  virtual void Sound(std::span<const Voice> voices) = 0;
  // Mixes the next frames of a loopback output.
  virtual std::vector<Vec2> Render(int frames) = 0;
};

}  // namespace Velmora
