/*
 * Keeps a count of presses and a hover flag from the pointer events a control receives, and turns
 * a left click into OnTap. PaintHighlight reads that state to shade the background, and disabling
 * the control clears it.
 */
#include "engine/ui/widgets/control.h"

#include "engine/ui/paint/painter.h"
#include "engine/ui/theme.h"

namespace Velmora::ui {
namespace {

constexpr float kHoverStrength = 0.06f;
constexpr float kPressStrength = 0.14f;

}  // namespace

void Control::OnDisable() {
  *_presses = 0;
  *_hovered = false;
}

void Control::Paint(Painter& painter) {
  if (fadesWhenDisabled && !IsInteractable()) painter.Tint(1, Theme::kDisabledOpacity);
  Image::Paint(painter);
}

void Control::HandlePointer(PointerAction action, const PointerEvent& event) {
  if (action == PointerAction::Enter || action == PointerAction::Exit) *_hovered = action == PointerAction::Enter;
  if (action == PointerAction::Down) ++*_presses;
  // A release that arrives after OnDisable has zeroed the count is ignored, so the count never
  // drops below zero.
  if (action == PointerAction::Up && IsPressed()) --*_presses;
  Image::HandlePointer(action, event);
  if (action == PointerAction::Click && event.button == MouseButton::Left) OnTap(event);
}

void Control::PaintHighlight(Painter& painter) const {
  if (!(IsPressed() || IsHovered()) || !IsInteractable()) return;
  const float strength = IsPressed() ? kPressStrength : kHoverStrength;
  // White on a dark background gets twice the strength: a press gives 0.28 there and 0.14 on a
  // light one.
  painter.Shape(LocalBox(), radius, IsOnDark() ? kWhite.WithAlpha(2 * strength) : Theme::kNight.WithAlpha(strength));
}

}  // namespace Velmora::ui
