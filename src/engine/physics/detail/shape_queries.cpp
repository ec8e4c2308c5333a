/*
 * Tests rays, moving spheres and resting shapes against one collision shape at a time. CastRay
 * takes the ray into the shape's frame, where RayLocal picks a routine by shape type, and brings
 * the hit back to world space. CastSphere leaves the sweep to Bullet. Overlap measures the
 * distance between two convex shapes, or tries a convex shape against the nearby triangles of a
 * surface.
 */
#include "engine/physics/detail/shape_queries.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace Velmora {
namespace {

// A height field is searched by boxes, so a slanted ray is cut into pieces that span this many metres of ground.
constexpr float kHeightFieldStride = 16;
// A level ray or a flat surface gives a box without thickness; this keeps rounding from losing
// triangles that lie on its faces.
constexpr float kSearchPadding = 0.01f;

// A ray in the frame of a shape.
struct LocalRay {
  btVector3 origin;
  btVector3 direction;
  float length;

  btVector3 At(float distance) const { return origin + direction * distance; }
  ShapeHit Hit(float distance, const btVector3& normal) const { return {distance, At(distance), normal}; }
};

// The stretch of a ray's line inside a box, and the axis of the face through which it enters.
struct BoxSpan {
  float enter = -BT_LARGE_FLOAT;
  float leave = BT_LARGE_FLOAT;
  int axis = 0;
};

// Clips the whole line, even behind the origin, and ignores the ray's length, so callers check
// `enter` and `leave` themselves. From x = -3 along +x, a box from -1 to 1 gives enter 2 and leave
// 4.
std::optional<BoxSpan> ClipToBox(const LocalRay& ray, const btVector3& min, const btVector3& max) {
  BoxSpan span;
  for (int axis = 0; axis < 3; ++axis) {
    // Dividing by a component this small would be useless. Such a ray stays between the two planes
    // all the way, and so sets no bound, or it misses.
    if (std::abs(ray.direction[axis]) < SIMD_EPSILON) {
      if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return {};
      continue;
    }
    const float toMin = (min[axis] - ray.origin[axis]) / ray.direction[axis];
    const float toMax = (max[axis] - ray.origin[axis]) / ray.direction[axis];
    // The line is inside only after entering all three pairs of planes, so the latest entry
    // counts.
    if (std::min(toMin, toMax) > span.enter) {
      span.enter = std::min(toMin, toMax);
      span.axis = axis;
    }
    span.leave = std::min(span.leave, std::max(toMin, toMax));
  }
  if (span.enter > span.leave) return {};
  return span;
}

std::optional<ShapeHit> RayBox(const LocalRay& ray, const btVector3& halfSize) {
  const auto span = ClipToBox(ray, -halfSize, halfSize);
  // A negative entry means that the ray starts inside the box or past it.
  if (!span || span->enter < 0 || span->enter > ray.length) return {};
  btVector3 normal(0, 0, 0);
  normal[span->axis] = ray.direction[span->axis] > 0 ? -1.0f : 1.0f;
  return ray.Hit(span->enter, normal);
}

// Walks along the ray by the distance to the surface. A sphere is a capsule without a straight part.
std::optional<ShapeHit> RayCapsule(const LocalRay& ray, float radius, float halfHeight) {
  // A grazing ray closes in slowly; if it is still not touching after this many strides, it counts
  // as a miss.
  constexpr int kMaxStrides = 64;
  constexpr float kTouching = 1e-4f;
  float distance = 0;
  for (int stride = 0; stride < kMaxStrides && distance <= ray.length; ++stride) {
    const btVector3 point = ray.At(distance);
    const btVector3 outward = point - btVector3(0, std::clamp(point.y(), -halfHeight, halfHeight), 0);
    const float gap = outward.length() - radius;
    // Only the start can be truly inside. On later strides a slightly negative gap is rounding and
    // counts as a hit below.
    if (stride == 0 && gap < 0) return {};
    if (gap < kTouching) return ray.Hit(distance, outward.normalized());
    // The shape is convex, so the ray cannot meet it before it meets the tangent plane.
    const float approach = -ray.direction.dot(outward.normalized());
    if (approach <= 0) return {};
    // Distance to the tangent plane over the speed towards it: a gap of 2 at approach 0.5 allows a
    // stride of 4.
    distance += gap / approach;
  }
  return {};
}

// Keeps the nearest triangle that a ray crosses.
class NearestTriangle final : public btTriangleCallback {
 public:
  explicit NearestTriangle(const LocalRay& ray) : _ray(ray) {}

  std::optional<ShapeHit> hit;

  // The Möller–Trumbore test: u and v are the weights of corners 1 and 2, and all three values
  // share one determinant. Its sign is divided out, so both faces can be hit.
  void processTriangle(btVector3* corners, int, int) override {
    // Triangles are grown by this share so that no ray slips between two of them.
    constexpr float kSeam = 1e-4f;
    const btVector3 edge1 = corners[1] - corners[0];
    const btVector3 edge2 = corners[2] - corners[0];
    const btVector3 across = _ray.direction.cross(edge2);
    const float determinant = edge1.dot(across);
    // The ray runs along the triangle's plane, or the triangle has no area.
    if (std::abs(determinant) < SIMD_EPSILON) return;
    const btVector3 fromCorner = _ray.origin - corners[0];
    const btVector3 along = fromCorner.cross(edge1);
    const float u = fromCorner.dot(across) / determinant;
    const float v = _ray.direction.dot(along) / determinant;
    const float distance = edge2.dot(along) / determinant;
    if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam) return;
    if (distance < 0 || distance > (hit ? hit->distance : _ray.length)) return;
    const btVector3 normal = edge1.cross(edge2).normalized();
    hit = _ray.Hit(distance, normal.dot(_ray.direction) > 0 ? -normal : normal);
  }

 private:
  const LocalRay& _ray;
};

std::optional<ShapeHit> RayTree(const LocalRay& ray, const btBvhTriangleMeshShape& mesh) {
  NearestTriangle nearest(ray);
  // The search changes nothing; the library merely omits the qualifier.
  const_cast<btBvhTriangleMeshShape&>(mesh).performRaycast(&nearest, ray.origin, ray.At(ray.length));
  return nearest.hit;
}

std::optional<ShapeHit> RaySurface(const LocalRay& ray, const btConcaveShape& surface) {
  const btVector3 padding(kSearchPadding, kSearchPadding, kSearchPadding);
  btVector3 min;
  btVector3 max;
  surface.getAabb(btTransform::getIdentity(), min, max);
  const auto span = ClipToBox(ray, min - padding, max + padding);
  if (!span) return {};

  const float end = std::min(span->leave, ray.length);
  // Length along the ray, not over the ground: a horizontal share of 0.5 gives 32 m. The floor
  // keeps a vertical ray from dividing by zero.
  const float stride = kHeightFieldStride / std::max(std::hypot(ray.direction.x(), ray.direction.z()), 1e-3f);
  NearestTriangle nearest(ray);
  // If the box lies behind the origin, `end` is negative and the loop does not run.
  for (float from = std::max(span->enter, 0.0f); from <= end; from += stride) {
    const float to = std::min(from + stride, end);
    min = max = ray.At(from);
    min.setMin(ray.At(to));
    max.setMax(ray.At(to));
    surface.processAllTriangles(&nearest, min - padding, max + padding);
    // A triangle that reaches into this piece may be crossed farther on, and a later piece could
    // still hold a nearer one. Only a hit up to `to` ends the search.
    if (nearest.hit && nearest.hit->distance <= to) break;
  }
  return nearest.hit;
}

std::optional<ShapeHit> RayLocal(const btCollisionShape& shape, const LocalRay& ray) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: return RayBox(ray, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
    case SPHERE_SHAPE_PROXYTYPE: return RayCapsule(ray, static_cast<const btSphereShape&>(shape).getRadius(), 0);
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      return RayCapsule(ray, capsule.getRadius(), capsule.getHalfHeight());
    }
    case TRIANGLE_MESH_SHAPE_PROXYTYPE: return RayTree(ray, static_cast<const btBvhTriangleMeshShape&>(shape));
    // The cast is unchecked, so any other convex type needs a case of its own above.
    default: return RaySurface(ray, static_cast<const btConcaveShape&>(shape));
  }
}

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
  btGjkEpaSolver2::sResults result;
  // The distance is between the cores, without the rounding margins; the search fails when the cores intersect.
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), result)) return true;
  // A sphere's core is its centre and its margin its radius: radii 1 and 0.5 with centres 1.4
  // apart overlap, since 1.4 < 1.5.
  return result.distance < a.getMargin() + b.getMargin();
}

// Finds out whether any triangle touches a convex shape, which is placed in the triangles' frame.
class TouchedTriangle final : public btTriangleCallback {
 public:
  TouchedTriangle(const btConvexShape& shape, const btTransform& pose) : _shape(shape), _pose(pose) {}

  bool found = false;

  void processTriangle(btVector3* corners, int, int) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet gives convex shapes a margin by default, which would thicken the triangle and report
    // touches too early.
    triangle.setMargin(0);
    // The callback cannot stop the search, so once one triangle touches, the rest skip the costly
    // test.
    found = found || ConvexOverlap(_shape, _pose, triangle, btTransform::getIdentity());
  }

 private:
  const btConvexShape& _shape;
  btTransform _pose;
};

}  // namespace

std::optional<ShapeHit> CastRay(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                                const btVector3& direction, float length) {
  // A vector times the basis is turned by its transpose, the inverse rotation. Rotation keeps
  // lengths, so the local distance also holds in world space.
  auto hit = RayLocal(shape, {pose.invXform(origin), direction * pose.getBasis(), length});
  if (!hit) return {};
  return ShapeHit{hit->distance, pose * hit->point, pose.getBasis() * hit->normal};
}

std::optional<ShapeHit> CastSphere(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                                   float radius, const btVector3& direction, float length) {
  const btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), origin);
  const btTransform to(btQuaternion::getIdentity(), origin + direction * length);
  // objectQuerySingle wants an object to name in its result; the shape and pose are passed
  // separately.
  btCollisionObject unused;
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&sphere, from, to, &unused, &shape, pose, result, 0);
  if (!result.hasHit()) return {};
  // The fraction is a share of the path: 0.25 of 8 m is 2 m.
  return ShapeHit{result.m_closestHitFraction * length, result.m_hitPointWorld, result.m_hitNormalWorld};
}

bool RayMeetsBox(const btVector3& origin, const btVector3& direction, float length, const btVector3& min,
                 const btVector3& max) {
  const auto span = ClipToBox({origin, direction, length}, min, max);
  // Unlike in RayBox, a start inside the box passes, as the tree search must still descend into
  // it.
  return span && span->enter <= length && span->leave >= 0;
}

bool Overlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB) {
  // Puts the convex shape first, so the swapped call cannot swap again.
  if (!a.isConvex()) return b.isConvex() && Overlap(b, poseB, a, poseA);
  const auto& convex = static_cast<const btConvexShape&>(a);
  if (b.isConvex()) return ConvexOverlap(convex, poseA, static_cast<const btConvexShape&>(b), poseB);

  // The triangles are searched and delivered in the surface's own frame, so the convex shape is
  // brought there.
  const btTransform relative = poseB.inverseTimes(poseA);
  btVector3 min;
  btVector3 max;
  convex.getAabb(relative, min, max);
  TouchedTriangle touched(convex, relative);
  static_cast<const btConcaveShape&>(b).processAllTriangles(&touched, min, max);
  return touched.found;
}

}  // namespace Velmora
