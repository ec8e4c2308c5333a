/*
 * Maps engine speed and throttle to a volume for each layer and one shared pitch. The layout
 * decides which layers take part, and the order of SoundType ties together the file names, the
 * clips and the low, medium and high bands.
 */
#include "vehicles/sounds/engine_mix.h"

#include <fmt/format.h>

namespace Velmora {

using enum SoundType;

std::span<const SoundType> LayersOf(AudioType layout) {
  static constexpr SoundType kThree[] = {HighOn, MediumOn, LowOn, HighOff, MediumOff, LowOff};
  static constexpr SoundType kTwo[] = {HighOn, LowOn, HighOff, LowOff};
  static constexpr SoundType kOne[] = {HighOn, HighOff};
  switch (layout) {
    case AudioType::ThreeSource: return kThree;
    case AudioType::TwoSource: return kTwo;
    case AudioType::OneSource: return kOne;
    default: return {};
  }
}

CarSoundsData CarSoundsData::Load(std::string_view engine) {
  // In the order of SoundType: a name's position decides which sound its clip becomes.
  static constexpr std::array<const char*, kSoundTypeCount> kFiles = {"low_on",  "low_off",  "medium_on", "medium_off",
                                                                      "high_on", "high_off", "idle",      "start"};
  CarSoundsData data;
  std::ranges::transform(kFiles, data.begin(),
                         [&](const char* file) { return AudioClip::Load(fmt::format("engines/{}/{}", engine, file)); });
  return data;
}

EngineMix EngineMix::At(float engineRPM, float maxEngineRPM, float throttle, AudioType layout,
                        const PitchVolumeSettings& settings) {
  const float revs = InverseLerp(0, maxEngineRPM, engineRPM);
  const bool slow = revs < 0.5f;
  // At 2000 of 8000 rpm revs is 0.25, giving low 0.5, medium 0.25 and high -0.5, which is clamped
  // to silence below. At 6000 they are 0.4375, 0.625 and 0.5.
  const float low = slow ? 2 * revs : 1 - 0.75f * revs;
  const float medium = slow ? 3 * revs - 0.5f : 1 - 0.5f * revs;
  const float high = layout == AudioType::OneSource ? 1 : 2 * revs - 1;

  EngineMix mix{.pitch = Lerp(settings.minEngineSoundPitch, settings.maxEngineSoundPitch, revs)};
  for (SoundType layer : LayersOf(layout)) {
    // Relies on the enum running from low through medium to high.
    const float level = layer <= LowOff ? low : layer <= MediumOff ? medium : high;
    // The two halves of a band share its level: a throttle of 0.7 gives 0.7 to "on" and 0.3 to
    // "off".
    const float share = IsOffLayer(layer) ? 1 - Clamp01(throttle) : Clamp01(throttle);
    mix.volumes[layer] = Clamp01(level) * settings.maxEngineSoundVolume * share;
  }
  // Layers outside the layout keep the zero they started with; idle fades out as the revs climb.
  mix.volumes[Idle] = settings.idleEngineSoundVolume * (1 - revs);
  return mix;
}

}  // namespace Velmora
