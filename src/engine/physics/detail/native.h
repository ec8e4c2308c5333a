#pragma once

// The bridge to the dynamics library. Its formulas hold in either handedness, so vectors pass unchanged.

#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

namespace Velmora {

// A place and an orientation, without scale.
struct Pose {
  Vec3 position;
  Quat rotation;

  friend Pose operator*(const Pose& outer, const Pose& inner) {
    return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
  }
};

inline btVector3 ToNative(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromNative(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform ToNative(const Pose& pose) {
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToNative(pose.position));
}

inline Pose FromNative(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromNative(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

// Equal but for the rounding that a trip through scene space leaves.
inline bool IsNear(Vec3 a, Vec3 b) { return SquareLength(a - b) < 1e-6f; }
inline bool IsNear(const Pose& a, const Pose& b) {
  return IsNear(a.position, b.position) && std::abs(glm::dot(a.rotation, b.rotation)) > 1 - 1e-6f;
}

}  // namespace Velmora
