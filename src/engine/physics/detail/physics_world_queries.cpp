/*
 * Answers scene queries by walking the query tree and testing exact shapes only where the boxes
 * pass. Raycast and SphereCast give Sweep a function that filters a collider and casts against it,
 * and Sweep keeps the nearest hit; OverlapSphere gathers the solids it touches. Triggers and
 * layers outside the mask are skipped in all three.
 */
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/detail/shape_queries.h"
#include "engine/physics/detail/tree_search.h"

namespace Velmora {
namespace {

bool IsSolidIn(const ColliderProxy& collider, LayerMask layers) {
  return !collider.IsTrigger() && (layers & MaskOf(collider.Layer()));
}

// The nearest of the hits that `cast` finds among the colliders within `radius` of the ray.
template <class Cast>
std::optional<RaycastHit> Sweep(const btDbvt& tree, const Ray& ray, float radius, float length, const Cast& cast) {
  constexpr float kPadding = 0.01f;
  // Growing each box by the radius lets the centre's path stand for the whole sphere: with radius
  // 0.5, every side moves out by 0.51.
  const btVector3 reach = ToNative(Vec3(radius + kPadding));
  std::optional<RaycastHit> nearest;
  const auto inReach = [&](const btDbvtVolume& volume) {
    return RayMeetsBox(ToNative(ray.origin), ToNative(ray.direction), length, volume.Mins() - reach,
                       volume.Maxs() + reach);
  };
  SearchTree(tree.m_root, inReach, [&](const ColliderProxy& collider) {
    const std::optional<ShapeHit> hit = cast(collider, length);
    if (!hit) return;
    // inReach and later casts see this shorter length, so after a hit at 4 m, boxes entered beyond
    // 4 m are skipped. No later hit can be farther, which is why the next line need not compare.
    length = hit->distance;
    nearest = {FromNative(hit->point), FromNative(hit->normal), hit->distance, collider.GetCollider()};
  });
  if (nearest) nearest->material = &nearest->collider->MaterialAt(nearest->point);
  return nearest;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float length, LayerMask layers,
                                                const BodyProxy* ignored) const {
  return Sweep(_queryTree, ray, 0, length, [&](const ColliderProxy& collider, float left) -> std::optional<ShapeHit> {
    // Without the null check, a null `ignored` would match colliders that have no body.
    if (!IsSolidIn(collider, layers) || (ignored && collider.Body() == ignored)) return {};
    return CastRay(*collider.Shape(), collider.Transform(), ToNative(ray.origin), ToNative(ray.direction), left);
  });
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Ray& ray, float radius, float length, LayerMask layers) const {
  return Sweep(_queryTree, ray, radius, length,
               [&](const ColliderProxy& collider, float left) -> std::optional<ShapeHit> {
                 if (!IsSolidIn(collider, layers)) return {};
                 return CastSphere(*collider.Shape(), collider.Transform(), ToNative(ray.origin), radius,
                                   ToNative(ray.direction), left);
               });
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask layers) const {
  const btSphereShape sphere(radius);
  std::vector<Collider*> found;
  // The box's corners lie outside the sphere, so the exact test has to follow.
  SearchBox(_queryTree, btDbvtVolume::FromCR(ToNative(center), radius), [&](const ColliderProxy& collider) {
    if (IsSolidIn(collider, layers) &&
        Overlap(sphere, ToNative(Pose{center}), *collider.Shape(), collider.Transform())) {
      found.push_back(collider.GetCollider());
    }
  });
  return found;
}

}  // namespace Velmora
