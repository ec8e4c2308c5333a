/*
 * Checks the arguments of rays and sphere casts, then passes the queries to the one PhysicsWorld,
 * whose colliders are synced first. The layer matrix is kept here as masks of ignored layers, so
 * zeroed storage means that every pair meets.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/physics_world.h"

namespace Velmora::Physics {
namespace {

// For each layer, those it does not meet.
std::array<LayerMask, 32> ignoredLayers{};

PhysicsWorld& SyncedWorld() {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.SyncColliders();
  return world;
}

// The ray with a unit direction; nothing when it cannot be cast.
std::optional<Ray> CheckedRay(Vec3 origin, Vec3 direction, float& length) {
  constexpr float kLongestRay = 100'000;
  const Ray ray{origin, Normalized(direction)};
  // Normalizing comes first, so a direction that cannot be given unit length is caught here.
  // `!(length > 0)` refuses a NaN length as well as zero and negative ones.
  if (!IsFinite(origin) || !IsFinite(ray.direction) || ray.direction == Vec3() || !(length > 0)) return {};
  // Shortens the caller's own variable, so an infinite length is cast as 100,000.
  length = std::min(length, kLongestRay);
  return ray;
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  const auto ray = CheckedRay(origin, direction, length);
  return ray ? SyncedWorld().Raycast(*ray, length, layers, nullptr) : std::nullopt;
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers) {
  const auto ray = CheckedRay(origin, direction, length);
  return ray ? SyncedWorld().SphereCast(*ray, radius, length, layers) : std::nullopt;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  return SyncedWorld().OverlapSphere(center, radius, layers);
}

void SetLayersMeet(int a, int b, bool meet) {
  // Writing both orders keeps the matrix symmetric. For a == b the second pass repeats the first.
  for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& ignored = ignoredLayers.at(row);
    ignored = meet ? ignored & ~MaskOf(column) : ignored | MaskOf(column);
  }
}

// `at` throws for a layer outside 0 to 31.
LayerMask LayersMeeting(int layer) { return ~ignoredLayers.at(layer); }

void SyncTransforms() { PhysicsWorld::Get().Sync(); }

void ShiftOrigin(Vec3 shift) { PhysicsWorld::Get().ShiftOrigin(shift); }

}  // namespace Velmora::Physics
