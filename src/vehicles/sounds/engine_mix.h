#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "vehicles/driving/handling.h"

namespace Velmora {

// The layers of an engine's sound. "On" is under throttle, "off" is coasting.
enum class SoundType { LowOn, LowOff, MediumOn, MediumOff, HighOn, HighOff, Idle, Start };
inline constexpr size_t kSoundTypeCount = 8;

// One value for each SoundType.
template <class T>
struct PerSound : std::array<T, kSoundTypeCount> {
  T& operator[](SoundType type) { return this->at(static_cast<size_t>(type)); }
  const T& operator[](SoundType type) const { return this->at(static_cast<size_t>(type)); }
};

constexpr bool IsOffLayer(SoundType type) {
  return type == SoundType::LowOff || type == SoundType::MediumOff || type == SoundType::HighOff;
}

// The layers that follow the throttle, in a layout.
std::span<const SoundType> LayersOf(AudioType layout);

// An engine's clips; any may be missing.
struct CarSoundsData : PerSound<AudioClipPtr> {
  // From a folder of sounds/engines.
  static CarSoundsData Load(std::string_view engine);
};

struct PitchVolumeSettings {
  float minEngineSoundPitch = 0.75f;
  float maxEngineSoundPitch = 1.75f;
  float maxEngineSoundVolume = 0.85f;
  float idleEngineSoundVolume = 0.85f;
};

// How loud each layer is at one moment. All share the pitch.
struct EngineMix {
  static EngineMix At(float engineRPM, float maxEngineRPM, float throttle, AudioType layout,
                      const PitchVolumeSettings& settings);

  PerSound<float> volumes{};
  float pitch = 1;
};

}  // namespace Velmora
