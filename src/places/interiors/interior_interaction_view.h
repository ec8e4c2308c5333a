#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// The HUD's button for entering and leaving interiors. After a click it stays away for a moment.
class InteriorInteractionView : public Component {
 public:
  enum class State { Inactive, Enter, Exit };

  // Lives on `actions`, the HUD's column of what can be done here and now, since the button itself comes and goes.
  static InteriorInteractionView& Build(ui::Element& actions);

  void SetState(State state);

  Event<> Clicked;

 private:
  void OnWake() override;
  void OnFrame() override;

  Ref<Object> _active;
  Ref<ui::Button> _enter;
  Ref<ui::Button> _exit;
  State _state = State::Inactive;
  float _clickRate = 1;  // seconds
  float _clickTime = 0;  // seconds since the last click, counted up to the rate
};

}  // namespace Velmora
