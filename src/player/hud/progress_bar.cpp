/*
 * Runs one timed bar at a time. EnableProgressBar stores the start and duration and shows the bar;
 * OnFrame moves it and reports progress until the time has passed, then hides it and fires
 * OnCompleted. DisableProgressBar ends it early without that event.
 */
#include "player/hud/progress_bar.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/kit.h"

namespace Velmora {

ProgressBar& ProgressBar::Build(ui::Node parent) {
  const auto pill = ui::HudPill(parent, "ProgressBar").Hidden();
  auto& bar = pill.Add<ProgressBar>();
  bar.progressBar = ui::Bar(pill, "Bar").MinWidth(240);
  return bar;
}

void ProgressBar::EnableProgressBar(float seconds) {
  if (isProgressBar) return;
  Log::Info("EnableProgressBar");
  isProgressBar = true;
  progressBarTime = seconds;
  startProgressBarTime = Time::Now();
  progressBar->SetValue(0);
  GetObject().SetActive(true);
}

void ProgressBar::DisableProgressBar() {
  if (!isProgressBar) return;
  Log::Info("DisableProgressBar");
  isProgressBar = false;
  startProgressBarTime = -1;
  progressBar->SetValue(0);
  GetObject().SetActive(false);
}

float ProgressBar::Value() const {
  if (!isProgressBar || progressBarTime <= 0) return 0;
  // Capped at 1, as a caller may ask after the time is up but before OnFrame has closed the bar.
  return static_cast<float>(std::min(1.0, (Time::Now() - startProgressBarTime) / progressBarTime));
}

void ProgressBar::OnFrame() {
  if (!isProgressBar) return;
  const double elapsed = Time::Now() - startProgressBarTime;
  if (elapsed <= progressBarTime) {
    // A bar of no length is never drawn: it completes on the next frame.
    if (progressBarTime > 0) {
      progressBar->SetValue(Value());
      OnProgress(Value());
    }
    return;
  }
  // The bar must be idle before OnCompleted fires: a listener that starts the next bar from there
  // would otherwise be ignored.
  isProgressBar = false;
  startProgressBarTime = -1;
  GetObject().SetActive(false);
  OnCompleted();
}

}  // namespace Velmora
