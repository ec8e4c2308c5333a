#pragma once

#include <cmath>

#include "engine/core/math.h"

// Plane geometry of the plan. A `Vec2` here is a world position or direction on the ground: (x, z).
namespace Velmora::Plan {

inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
inline Vec3 AtHeight(Vec2 point, float y) { return {point.x, y, point.y}; }
inline Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

// The direction of a heading in degrees: 0 is +z (north), 90 is +x (east).
inline Vec2 DirectionOf(float heading) { return {std::sin(glm::radians(heading)), std::cos(glm::radians(heading))}; }
inline float HeadingOf(Vec2 direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }

template <class Point>
Point Bezier(Point from, Point control, Point to, float t) {
  return glm::mix(glm::mix(from, control, t), glm::mix(control, to, t), t);
}

// How far along the segment, 0..1, its point nearest to `point` lies.
float NearestOnSegment(Vec2 point, Vec2 from, Vec2 to);

// Where two lines meet; midway between the two points when the lines are nearly parallel.
Vec2 Meeting(Vec2 a, Vec2 alongA, Vec2 b, Vec2 alongB);

// A rectangle on the ground, turned any way.
struct Area {
  Vec2 centre{0};
  Vec2 halfSize{0};  // Metres: x across, y along `forward`.
  Vec2 forward{0, 1};

  static Area Between(Vec2 min, Vec2 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  // The point so many metres right of and ahead of the centre.
  Vec2 At(float right, float ahead) const { return centre + RightOf(forward) * right + forward * ahead; }
  Area Grown(float margin) const { return {centre, halfSize + margin, forward}; }
  // Metres from the rectangle; 0 inside.
  float Distance(Vec2 point) const;
  bool Contains(Vec2 point) const { return Distance(point) <= 0; }
  bool Overlaps(const Area& other) const;
};

}  // namespace Velmora::Plan
