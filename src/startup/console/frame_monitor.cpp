/*
 * Counts frames against a stopwatch and, after each sample, writes the average rate and the memory
 * figure.
 */
#include "startup/console/frame_monitor.h"

#include "engine/services/device.h"
#include "engine/ui/kit.h"

namespace Velmora {
namespace {

constexpr double kSampleLength = 0.5;  // seconds

}  // namespace

Object& FrameMonitor::Build() {
  const auto canvas = ui::ScreenCanvas("FrameMonitor", ui::Order::kConsole - 1).Hidden();
  const auto pill = ui::HudPill(canvas, "Pill").At(ui::Anchor::kTop, {0, -108});
  ui::Icon(pill, "speed");
  canvas.Add<FrameMonitor>()._text = ui::Text(pill, "Figures");
  return canvas.GetObject();
}

// OnFrame calls this too, to begin the next sample. On enabling, it discards the time spent
// switched off, which would drag down the first figure.
void FrameMonitor::OnEnable() {
  _sample.Restart();
  _frames = 0;
}

void FrameMonitor::OnFrame() {
  ++_frames;
  if (_sample.Seconds() < kSampleLength) return;
  // Divides by the time really elapsed, not by kSampleLength: 31 frames in 0.52 s show as 60.
  _text->SetText(fmt::format("{:.0f} fps · {} MB", _frames / _sample.Seconds(), Device::MemoryInUse() >> 20));
  OnEnable();
}

}  // namespace Velmora
