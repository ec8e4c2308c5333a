#include "engine/physics/detail/contacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <bit>

#include "engine/physics/detail/physics_world.h"

namespace Velmora {
namespace {

// A shape that dips less than this (m) below a triangle's plane is lying on the triangle, not running into its edge.
constexpr float kRestingDepth = 0.1f;
// Surfaces closer than this (m) count as touching.
constexpr float kTouchingGap = 0.01f;

bool IsBody(const btBroadphaseProxy& proxy) {
  return btRigidBody::upcast(static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

BodyProxy* BodyOf(const btCollisionObject& object) {
  return btRigidBody::upcast(&object) ? static_cast<BodyProxy*>(object.getUserPointer()) : nullptr;
}

// A body is reported as its first collider.
Collider* ColliderOf(const btCollisionObject& object) {
  const BodyProxy* body = BodyOf(object);
  return (body ? body->Colliders().front() : static_cast<ColliderProxy*>(object.getUserPointer()))->GetCollider();
}

const PhysicsMaterial& MaterialOf(const btCollisionObjectWrapper& side) {
  const auto* part = static_cast<const ColliderProxy*>(side.getCollisionShape()->getUserPointer());
  return (part ? part->GetCollider() : ColliderOf(*side.getCollisionObject()))->Material();
}

// Each triangle is tested alone, so the edge it shares with its neighbour looks like a sharp ridge. The true normal
// of a shape that lies on the surface is the triangle's own. The result points from the triangle to the shape.
std::optional<btVector3> RestingNormal(const btCollisionObjectWrapper& surface, const btCollisionObjectWrapper& solid) {
  if (surface.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return {};
  const btVector3* corners = static_cast<const btTriangleShape*>(surface.getCollisionShape())->m_vertices1;
  const btVector3 across = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
  if (across.fuzzyZero()) return {};

  const btTransform& pose = solid.getWorldTransform();
  const btVector3 corner = surface.getWorldTransform() * corners[0];
  btVector3 normal = surface.getWorldTransform().getBasis() * across.normalized();
  if (normal.dot(pose.getOrigin() - corner) < 0) normal = -normal;
  const auto& shape = static_cast<const btConvexShape&>(*solid.getCollisionShape());
  const btVector3 lowest = pose * shape.localGetSupportingVertex(-normal * pose.getBasis());
  if (normal.dot(corner - lowest) > kRestingDepth) return {};
  return normal;
}

bool ShapeContact(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                  const btCollisionObjectWrapper* b, int, int) {
  contact.m_combinedFriction = MaterialOf(*a).friction * MaterialOf(*b).friction;
  contact.m_combinedRestitution = MaterialOf(*a).bounciness * MaterialOf(*b).bounciness;
  if (const auto fromB = RestingNormal(*b, *a)) {
    contact.m_normalWorldOnB = *fromB;
  } else if (const auto fromA = RestingNormal(*a, *b)) {
    contact.m_normalWorldOnB = -*fromA;
  } else {
    return true;
  }
  // The solver measures the gap between the two points along the normal, so they must lie on it.
  contact.m_positionWorldOnB = contact.m_positionWorldOnA - contact.m_normalWorldOnB * contact.m_distance1;
  contact.m_localPointB = b->getCollisionObject()->getWorldTransform().invXform(contact.m_positionWorldOnB);
  return true;
}

void Report(const btCollisionObject& own, const btCollisionObject& other, Vec3 point, Vec3 normal) {
  BodyProxy* body = BodyOf(own);
  if (!body) return;
  const Vec3 otherVelocity = BodyOf(other) ? BodyOf(other)->VelocityBeforeContacts(point) : Vec3();
  body->NoteContact({ColliderOf(other), point, normal, otherVelocity - body->VelocityBeforeContacts(point)});
}

}  // namespace

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!IsBody(*a) && !IsBody(*b)) return false;
  for (auto layers = static_cast<LayerMask>(a->m_collisionFilterGroup); layers; layers &= layers - 1) {
    if (Physics::LayersMeeting(std::countr_zero(layers)) & static_cast<LayerMask>(b->m_collisionFilterGroup)) {
      return true;
    }
  }
  return false;
}

void InstallContactRules() { gContactAddedCallback = ShapeContact; }

void ReportContacts(btDispatcher& dispatcher) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& contact = manifold.getContactPoint(j);
      if (contact.getDistance() > kTouchingGap && contact.getAppliedImpulse() <= 0) continue;
      const Vec3 point = FromNative(contact.getPositionWorldOnB());
      const Vec3 normal = FromNative(contact.m_normalWorldOnB);
      Report(*manifold.getBody0(), *manifold.getBody1(), point, normal);
      Report(*manifold.getBody1(), *manifold.getBody0(), point, -normal);
      break;
    }
  }
}

}  // namespace Velmora
