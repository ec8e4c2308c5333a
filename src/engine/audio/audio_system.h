#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Velmora {

class AudioSource;
class SoundDevice;
struct Voice;

enum class AudioOutput {
  Speakers,  // silent, with one log line, on a machine that has none
  Loopback,  // mixed on request, for tests
  None
};

// Moves every source's time on, once a frame, and gives the device's voices to those that matter most.
class AudioSystem : public Tracked {
 public:
  static constexpr int kVoiceCount = 32;
  static constexpr int kLoopbackRate = 44100;  // Hz

  explicit AudioSystem(AudioOutput output);
  ~AudioSystem() override;

  // The next (left, right) samples of the loopback output; empty for any other.
  std::vector<Vec2> Capture(double seconds);

 private:
  void Update();
  static void AddVoices(const AudioSource& source, std::vector<Voice>& voices);

  std::unique_ptr<SoundDevice> _device;  // null when silent
};

}  // namespace Velmora
