/*
 * Builds a round dial from two rings and optional tick marks, then moves its arc and needle
 * together. Positive angles turn counter-clockwise, so a scale centred on the top starts at sweep
 * / 2 and runs down to -sweep / 2.
 */
#include "vehicles/controls/gauge.h"

#include "engine/ui/kit.h"

namespace Velmora {
namespace {

constexpr float kRim = 6;

ui::Widget<ui::Image> Ring(ui::Node dial, std::string name, Color color, float sweep) {
  const auto ring = ui::Shape(dial, std::move(name), kClear).Round().Border(color, kRim - 1).Cover(kRim);
  ring->fill = ui::Fill::Clockwise;
  // The fill is a share of the full circle: a sweep of 290 fills about 0.81 of it.
  ring->SetFillAmount(sweep / 360);
  ring->SetAngle(sweep / 2);
  return ring;
}

// A bar that points inward from the rim. Turn what is returned to move it round.
ui::Node RimMark(ui::Node dial, std::string name, Color color, Vec2 size, float inset) {
  const auto arm = ui::Stack(dial, std::move(name)).Cover(inset);
  ui::Shape(arm, "Bar", color).Size(size.x, size.y).Round().At(ui::Anchor::kTop);
  return arm;
}

}  // namespace

Gauge& Gauge::Build(ui::Node parent, std::string name, float size, float sweep, float tickAngle) {
  const auto dial = ui::HudPanel(parent, std::move(name)).Size(size).Round().Padding(0).Gap(0).Center();
  auto& gauge = dial.Add<Gauge>();
  gauge._sweep = sweep;
  Ring(dial, "Track", ui::Theme::Track(true), sweep);
  gauge._arc = Ring(dial, "Arc", ui::Theme::kAccent, sweep);
  // A dial without ticks gets no needle either, so _needle stays empty and SetNeedle has to test
  // it.
  if (tickAngle <= 0) return gauge;

  // Both ends are marked: a sweep of 160 with a tick every 20 gives nine ticks.
  for (float angle = 0; angle <= sweep; angle += tickAngle) {
    RimMark(dial, "Tick", ui::Theme::kHudMutedInk, {2, 6}, 2.5f * kRim)->SetAngle(sweep / 2 - angle);
  }
  gauge._needle = RimMark(dial, "Needle", ui::Theme::kHudInk, {4, 22}, kRim - 2);
  return gauge;
}

void Gauge::SetNeedle(float angle) {
  // A reading beyond the scale rests at its end.
  angle = Clamp(angle, 0, _sweep);
  _arc->SetFillAmount(angle / 360);
  if (_needle) _needle->SetAngle(_sweep / 2 - angle);
}

}  // namespace Velmora
