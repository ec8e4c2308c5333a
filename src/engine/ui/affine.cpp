/*
 * Inverts, bounds, measures and chains transforms between frames.
 */
#include "engine/ui/affine.h"

#include <algorithm>

namespace Velmora::ui {

Vec2 Affine::Undo(Vec2 point) const {
  const float area = right.x * up.y - right.y * up.x;
  // Parallel or zero axes leave no inverse, and the division below would be by zero.
  if (area == 0) return Vec2(kUnlimited);
  const Vec2 offset = point - origin;
  // With right (2, 0), up (0, 4) and offset (4, 8), area is 8 and the result (2, 2).
  return Vec2(offset.x * up.y - offset.y * up.x, offset.y * right.x - offset.x * right.y) / area;
}

Box Affine::Bounds(const Box& box) const {
  const Vec2 center = Apply(box.Center());
  const Vec2 half = box.Size() * 0.5f;
  const Vec2 reach = glm::abs(right * half.x) + glm::abs(up * half.y);
  return {center - reach, center + reach};
}

float Affine::Scale() const { return std::max(glm::length(right), glm::length(up)); }

// The inner transform is applied first.
Affine Affine::operator*(const Affine& inner) const {
  return {right * inner.right.x + up * inner.right.y, right * inner.up.x + up * inner.up.y, Apply(inner.origin)};
}

}  // namespace Velmora::ui
