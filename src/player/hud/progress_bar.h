#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// The HUD's timed bar of a work step, an errand's drop or a paid fill: it fills over its duration and then says so
// once. Whoever started it hears OnCompleted and tells by its own state whether the bar was its own; the states of the
// job, an errand and a fill never run together.
class ProgressBar : public Component {
 public:
  static ProgressBar& Build(ui::Node parent);

  // Ignored while one runs, which keeps its duration.
  void EnableProgressBar(float seconds);
  // Stops a running bar without completing it.
  void DisableProgressBar();
  // 0..1 of the running bar, 0 when idle.
  float Value() const;

  bool isProgressBar = false;
  double startProgressBarTime = -1;  // game time; -1 idle
  float progressBarTime = 0;         // seconds

  // Once, on the first frame after the duration; the bar is already hidden and idle.
  Event<> OnCompleted;
  // Each frame while it runs, after the bar has moved.
  Event<float> OnProgress;

 private:
  void OnFrame() override;

  Ref<ui::Slider> progressBar;
};

}  // namespace Velmora
