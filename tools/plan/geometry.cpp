/*
 * Ground-plane geometry for lines and rectangles, which relies on directions of unit length, since
 * nothing here normalises them.
 */
#include "plan/geometry.h"

#include <algorithm>

namespace Velmora::Plan {
namespace {

constexpr float kParallelSine = 0.35f;

// Half the length of the area's shadow on the axis; Overlaps sets the sum of two against the
// distance between centres.
float Reach(const Area& area, Vec2 axis) {
  return std::abs(glm::dot(axis, RightOf(area.forward))) * area.halfSize.x +
         std::abs(glm::dot(axis, area.forward)) * area.halfSize.y;
}

}  // namespace

float NearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
  const float x = to.x - from.x;
  const float z = to.y - from.y;
  return std::clamp(((point.x - from.x) * x + (point.y - from.y) * z) / (x * x + z * z), 0.0f, 1.0f);
}

Vec2 Meeting(Vec2 a, Vec2 alongA, Vec2 b, Vec2 alongB) {
  const float sine = glm::dot(alongA, RightOf(alongB));
  // A sine of 0.35 is about 20 degrees; nearer to parallel, the division could throw the point far
  // away.
  if (std::abs(sine) < kParallelSine) return (a + b) * 0.5f;
  return a + alongA * (glm::dot(b - a, RightOf(alongB)) / sine);
}

float Area::Distance(Vec2 point) const {
  const float x = point.x - centre.x;
  const float z = point.y - centre.y;
  const float across = std::max(std::abs(x * forward.y - z * forward.x) - halfSize.x, 0.0f);
  const float along = std::max(std::abs(x * forward.x + z * forward.y) - halfSize.y, 0.0f);
  return std::sqrt(across * across + along * along);
}

bool Area::Overlaps(const Area& other) const {
  for (const Vec2& axis : {forward, RightOf(forward), other.forward, RightOf(other.forward)}) {
    // One axis that parts them settles it; rectangles that merely touch do not overlap.
    if (std::abs(glm::dot(axis, other.centre - centre)) >= Reach(*this, axis) + Reach(other, axis)) return false;
  }
  return true;
}

}  // namespace Velmora::Plan
