#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Velmora {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A decoded sound, in mono so that any clip can be placed in the world.
class AudioClip {
 public:
  AudioClip(std::vector<int16_t> samples, int sampleRate);

  // From the bytes of a sound file; null when they are malformed. Any thread.
  static AudioClipPtr Decode(std::span<const uint8_t> bytes);
  // A built-in sound, read once and kept: "car/wind" is sounds/car/wind.wav. Null, with an error line, on failure.
  static AudioClipPtr Load(std::string_view name);

  // Seconds.
  float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }
  std::span<const int16_t> Samples() const { return _samples; }
  int SampleRate() const { return _sampleRate; }

 private:
  std::vector<int16_t> _samples;
  int _sampleRate;  // Hz
};

}  // namespace Velmora
