/*
 * Fills a slider linearly from 0 to 1, tells the listeners of OnComplete and then hides its
 * object, which clears those listeners through OnDisable.
 */
#include "uikit/widgets/progress_bar.h"

#include "engine/ui/kit.h"

namespace Velmora {

void ProgressBar::Launch(float duration) {
  _launched = true;
  _tween->Kill();
  _slider->SetValue(0);
  GetObject().SetActive(true);
  *_tween = Tween::Slide(*_slider, 1, duration).SetEase(Ease::Linear).OnComplete([this] {
    // Listeners must run before Stop, because hiding the object clears them.
    OnComplete();
    Stop();
  });
}

void ProgressBar::Stop() { GetObject().SetActive(false); }

// Call this before Launch: clearing kills a running tween and would leave the bar part filled.
void ProgressBar::AddSinglAction(std::function<void()> action) {
  ClearActions();
  OnComplete.Subscribe(this, std::move(action));
}

void ProgressBar::ClearActions() {
  _tween->Kill();
  OnComplete.Clear();
}

void ProgressBar::OnDisable() {
  _launched = false;
  ClearActions();
}

ProgressBar& BuildProgressBar(ui::Node parent, std::string name) {
  const auto slider = ui::Bar(parent, std::move(name)).Hidden();
  auto& bar = slider.Add<ProgressBar>();
  bar._slider = slider;
  return bar;
}

}  // namespace Velmora
