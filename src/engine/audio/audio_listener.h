#pragma once

#include "engine/scene/component.h"

namespace Velmora {

// The ears. Positional sources are heard from the listener that was enabled last, and not at all without one.
class AudioListener : public Component {
 public:
  // Null when there is none.
  static AudioListener* Current();

  // Of all sound, 0..1.
  static float Volume();
  static void SetVolume(float volume);
  // While paused, nothing is heard and every source holds its place.
  static bool IsPaused();
  static void SetPaused(bool paused);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Velmora
