#pragma once

#include "engine/ui/layout_style.h"

namespace Velmora::ui {

/// Takes points from an element's own frame to another, usually screen pixels.
struct Affine {
  Vec2 right{1, 0};  ///< Where one unit along x goes.
  Vec2 up{0, 1};
  Vec2 origin{0};

  Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }
  /// Far away when it is scaled to nothing.
  Vec2 Undo(Vec2 point) const;
  /// The upright rectangle around the placed corners.
  Box Bounds(const Box& box) const;
  float Scale() const;
  bool IsUpright() const { return right.y == 0 && up.x == 0 && right.x > 0 && up.y > 0; }
  Affine operator*(const Affine& inner) const;
};

}  // namespace Velmora::ui
