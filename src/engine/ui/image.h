#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Velmora::ui {

/// Which part of an image stays as its fill amount falls.
enum class Fill : uint8_t { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A rounded rectangle in its colour or, once it has been given a sprite, that sprite tinted by its colour.
class Image : public Graphic {
 public:
  /// A radius that makes a circle or a pill of any rectangle.
  static constexpr float kRound = 10'000;

  const Sprite& GetSprite() const { return _sprite; }
  /// An empty sprite shows nothing.
  void SetSprite(Sprite sprite);

  /// 0..1. It cuts the image, but not its children. Round fills start at the top.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Clamp01(amount) : 0; }

  Fill fill = Fill::FromLeft;
  Sprite::Fit fit = Sprite::Fit::Contain;
  float radius = 0;
  std::optional<Color> bottomColor;  ///< Makes the rectangle a gradient from its colour down to this.
  float borderWidth = 0;
  Color borderColor = kWhite;
  float shadow = 0;  ///< How far the shadow of an opaque rectangle spreads.

  void Paint(Painter& painter) override;
  void PaintOverChildren(Painter& painter) override;
  float CornerRadius() const override { return radius; }

 private:
  void PaintWhole(Painter& painter) const;
  void PaintSector(Painter& painter) const;

  Sprite _sprite;
  bool _showsSprite = false;
  float _fillAmount = 1;
};

}  // namespace Velmora::ui
