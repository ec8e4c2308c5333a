/*
 * Gives a button its colours, its pressed and disabled looks, and clicks that come without a
 * pointer. Setters store the colours and ApplyColors hands them to the face, label and icon; Paint
 * reads the state anew each time.
 */
#include "engine/ui/widgets/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/theme.h"

namespace Velmora::ui {
namespace {

constexpr float kPressInset = 4;  // Units off its longer side.
constexpr float kDisabledInkOpacity = 0.9f;
constexpr float kOutlineWidth = 2;

}  // namespace

void Button::Click() {
  const Canvas* canvas = GetCanvas();
  if (!IsRunning() || !IsInteractable() || !canvas || !canvas->IsEnabled()) return;
  const Element* front = HitTest(ScreenBox().Center());
  // Compares canvases, not elements, so the button's own label in front does not block the click.
  // Hitting nothing counts as unobstructed.
  if (!front || front->GetCanvas()->Order() <= canvas->Order()) OnClick();
}

void Button::SetIcon(Sprite sprite) {
  // The sprite is asked first, because the next line moves it away.
  icon->SetColor(sprite.TakesInk() ? (_selected ? _selectedColors : _normalColors).ink : kWhite);
  icon->SetSprite(std::move(sprite));
}

void Button::SetSelected(bool selected) {
  _selected = selected;
  ApplyColors();
}

void Button::SetColors(ButtonColors normal, ButtonColors selected) {
  _normalColors = normal;
  _selectedColors = selected;
  ApplyColors();
}

void Button::Paint(Painter& painter) {
  const Box box = LocalBox();
  if (fadesWhenDisabled && GetColor().a == 1 && IsOnDark() && !IsInteractable()) {
    // White words would fade away together with a coloured face.
    painter.Shape(box, radius, Theme::kDisabledFace);
    // The tint stays in the painter and so reaches the label and icon.
    return painter.Tint(1, kDisabledInkOpacity);
  }
  if (IsPressed() && IsInteractable()) {
    // A side of 200 gives a scale of 0.98, 4 units less; the offset below keeps the centre in
    // place.
    const float scale = 1 - kPressInset / std::max({box.Size().x, box.Size().y, Theme::kLeastTouchSize});
    painter.Place({{scale, 0}, {0, scale}, box.Center() * (1 - scale)});
  }
  Control::Paint(painter);
  PaintHighlight(painter);
  if (_selected && outlinedWhenSelected) painter.Border(box, radius, kOutlineWidth, Theme::kAccent);
}

void Button::ApplyColors() {
  const ButtonColors& colors = _selected ? _selectedColors : _normalColors;
  SetColor(colors.face);
  if (label) label->SetColor(colors.ink);
  if (icon && icon->GetSprite().TakesInk()) icon->SetColor(colors.ink);
}

}  // namespace Velmora::ui
