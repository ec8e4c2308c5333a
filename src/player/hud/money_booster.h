#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// The HUD's timer of the money booster, which is shown while the booster runs.
class MoneyBooster : public Component {
 public:
  static MoneyBooster& Build(ui::Node parent);

  void Start();

  // Holds the timer: the jobs show it while a foot job runs and hide it for a car task and at a job's end.
  Ref<Object> boosterTimerWindow_panel;

 private:
  void OnFrame() override;

  Ref<ui::Label> _timer;
  double boosterStart_time = 0;  // real seconds; when the booster ends
};

}  // namespace Velmora
