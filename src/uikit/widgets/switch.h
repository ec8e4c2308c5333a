#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// An on and off switch that takes no further tap while its handle slides.
class Switch : public Component {
 public:
  // Sets it at once, without OnSwitched.
  void Initialize(bool defaultValue);
  void Toggle();
  bool SwitchEnabled() const { return _switchEnabled; }

  Event<> OnSwitched;

  float _animationDuration = 0.15f;  // seconds
  float _handleOffset = 0;           // canvas units either side of the middle
  Ref<ui::Button> _button;
  Ref<ui::Image> _enabledBackground;
  Ref<ui::Element> _handle;

 private:
  void OnWake() override;
  void Animate(float duration);

  bool _switchEnabled = true;
  bool _changing = false;
};

Switch& BuildSwitch(ui::Node parent, std::string name);

}  // namespace Velmora
