#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// Gives a button that plays a rewarded ad the enabled look while an ad is ready, and the disabled look otherwise, as
// Ads switches them.
class AdButtonLook : public Component {
 public:
  static void Follow(ui::Button& button);

 private:
  void OnStart() override;
  void OnEnable() override;
  void Apply(bool enabled);

  Ref<ui::Button> _button;
};

}  // namespace Velmora
