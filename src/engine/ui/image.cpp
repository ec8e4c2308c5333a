/*
 * Draws a rectangle or a sprite and cuts it to its fill amount with clips of the painter. Paint
 * takes one of three ways, whole, behind one straight cut or as a sector, and the last two draw by
 * PaintWhole too. Clips are set between Save and Restore, so that they end with the image.
 */
#include "engine/ui/image.h"

#include "engine/ui/paint/painter.h"

namespace Velmora::ui {
namespace {

constexpr Color kShadowColor = Color::Hex(0x0B1430, 0.2f);

}  // namespace

void Image::SetSprite(Sprite sprite) {
  _sprite = std::move(sprite);
  _showsSprite = true;
}

void Image::Paint(Painter& painter) {
  if (_fillAmount >= 1) return PaintWhole(painter);
  if (_fillAmount <= 0) return;
  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) return PaintSector(painter);

  const Box box = LocalBox();
  const Vec2 growth = fill == Fill::FromLeft     ? Vec2(1, 0)
                      : fill == Fill::FromRight  ? Vec2(-1, 0)
                      : fill == Fill::FromBottom ? Vec2(0, 1)
                                                 : Vec2(0, -1);
  const Painter::State state = painter.Save();
  // Keeps the side that lies against the growth. With 0.25 from the left, the cut is 0.25 - 0.5 =
  // -0.25 widths from the centre, and the quarter to its left stays.
  painter.Clip(box.Center() + growth * box.Size() * (_fillAmount - 0.5f), -growth);
  PaintWhole(painter);
  painter.Restore(state);
}

// Children would cover a border drawn before them where they are clipped to this box, so it waits
// for them; PaintWhole draws it otherwise.
void Image::PaintOverChildren(Painter& painter) {
  if (borderWidth > 0 && ClipsChildren()) painter.Border(LocalBox(), radius, borderWidth, borderColor);
}

void Image::PaintWhole(Painter& painter) const {
  const Box box = LocalBox();
  if (_showsSprite) {
    const Painter::State state = painter.Save();
    if (radius > 0) painter.Clip(box, radius);
    _sprite.Paint(painter, box, fit, GetColor());
    painter.Restore(state);
  } else {
    if (shadow > 0) painter.Shadow(box, radius, shadow, kShadowColor);
    painter.Shape(box, radius, GetColor(), bottomColor.value_or(GetColor()));
  }
  if (borderWidth > 0 && !ClipsChildren()) painter.Border(box, radius, borderWidth, borderColor);
}

// A sector is convex only up to half a turn, so each half is cut by itself.
void Image::PaintSector(Painter& painter) const {
  const float side = fill == Fill::Clockwise ? 1.f : -1.f;
  const auto ahead = [side](float turns) { return Vec2(side * std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi)); };
  const Vec2 center = LocalBox().Center();
  for (const float start : {0.f, 0.5f}) {
    if (_fillAmount <= start) break;
    const Painter::State state = painter.Save();
    painter.Clip(center, ahead(start));
    // `ahead` is the way the sector's hand moves at that turn. With 0.75 the first half stays
    // whole and the second is cut at 0.75; with 0.25 the loop ends before the second.
    if (_fillAmount < start + 0.5f) painter.Clip(center, -ahead(_fillAmount));
    PaintWhole(painter);
    painter.Restore(state);
  }
}

}  // namespace Velmora::ui
