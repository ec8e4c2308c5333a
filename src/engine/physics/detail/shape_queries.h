#pragma once

#include <LinearMath/btTransform.h>

#include <optional>

class btCollisionShape;

namespace Velmora {

// Where a ray or a swept shape first meets a shape, in world space.
struct ShapeHit {
  float distance = 0;
  btVector3 point;
  btVector3 normal;  // Faces the side the query came from.
};

// `direction` has unit length. A ray that starts inside a solid misses it; triangles are hit from both sides.
std::optional<ShapeHit> CastRay(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                                const btVector3& direction, float length);

std::optional<ShapeHit> CastSphere(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                                   float radius, const btVector3& direction, float length);

bool RayMeetsBox(const btVector3& origin, const btVector3& direction, float length, const btVector3& min,
                 const btVector3& max);

// Two triangle surfaces never overlap.
bool Overlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB);

}  // namespace Velmora
