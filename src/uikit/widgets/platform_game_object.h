#pragma once

#include "engine/scene/component.h"
#include "platform/services/platform.h"

namespace Velmora {

// Shows its object on one platform only, or on all but one.
class PlatformGameObject : public Component {
 public:
  enum class Mode { EnableOnPlatform, DisableOnPlatform };

  PlatformGameObject(Platform platform, Mode mode) : _platform(platform), _mode(mode) {}

 private:
  void OnWake() override;

  Platform _platform;
  Mode _mode;
};

}  // namespace Velmora
