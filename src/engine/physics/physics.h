#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace Velmora {

class Collider;
struct PhysicsMaterial;

// Where a query met a collider, in scene space. The pointers are good until the scene next changes.
struct RaycastHit {
  Vec3 point;
  Vec3 normal;  // faces the side the query came from
  float distance = 0;
  Collider* collider = nullptr;
  const PhysicsMaterial* material = nullptr;  // at the point; never null
};

// Queries and global settings. Queries see objects where they are now and never see triggers.
namespace Physics {

inline constexpr float kGravity = 9.81f;  // m/s², downward

// The nearest hit. A ray that starts inside a solid misses it; meshes are hit from both sides.
// `direction` need not have unit length.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = kAllLayers);
// The first thing that a moving sphere touches; `distance` is how far its centre went.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                     LayerMask layers = kAllLayers);
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);

// The layer matrix governs contacts, wheels and triggers. Every pair meets until it is told otherwise.
void SetLayersMeet(int a, int b, bool meet);
LayerMask LayersMeeting(int layer);

// Takes every moved object's pose now instead of at the next step or query.
void SyncTransforms();
// Call once every object has been moved by -shift. Unlike a teleport, it keeps what a body had moved ahead of its
// drawn pose, so nothing jolts.
void ShiftOrigin(Vec3 shift);

}  // namespace Physics

}  // namespace Velmora
