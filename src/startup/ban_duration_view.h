#pragma once

#include "engine/core/time.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

// Counts down what is left of a ban, and restarts the game when it has run out.
class BanDurationView : public Popup {
 public:
  explicit BanDurationView(ui::Label& timerText);

  using Popup::Show;
  // Milliseconds since the Unix epoch.
  void Show(int64_t expiresTime);

 private:
  void OnFrame() override;
  void WriteTimerText();

  Ref<ui::Label> _timerText;
  float _updateTime = 0;  // seconds since the last refresh
  UtcTime _expiresTime;
};

}  // namespace Velmora
