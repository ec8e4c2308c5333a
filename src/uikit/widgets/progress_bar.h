#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/tween.h"

namespace Velmora {

// A bar that is shown while it fills over a given time. Hiding it ends the run and drops its listeners.
class ProgressBar : public Component {
 public:
  void Launch(float duration);
  void Stop();
  // Both end a run without completing it.
  void AddSinglAction(std::function<void()> action);
  void ClearActions();
  bool Launched() const { return _launched; }

  Event<> OnComplete;
  Ref<ui::Slider> _slider;

 private:
  void OnDisable() override;

  Fresh<Tween> _tween;
  bool _launched = false;
};

ProgressBar& BuildProgressBar(ui::Node parent, std::string name);

}  // namespace Velmora
