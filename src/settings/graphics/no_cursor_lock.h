#pragma once

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/services/content.h"

namespace Velmora {

// For a panel that takes the player's eyes off the world: a good moment to free the assets that nothing holds.
class NoCursorLock : public Component {
 private:
  static constexpr double kPurgeInterval = 10;  // seconds

  void OnEnable() override {
    if (Time::Now() <= last_UnloadUnusedAssets_Time + kPurgeInterval) return;
    Content::PurgeUnused();
    last_UnloadUnusedAssets_Time = Time::Now();
  }

  static inline double last_UnloadUnusedAssets_Time = 0;
};

}  // namespace Velmora
