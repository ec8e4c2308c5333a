/*
 * Turns touching pairs into trigger and collision events by comparing those found now with those
 * found before. FindVisits gathers trigger pairs from the query tree, and _visits carries them to
 * the next call; collisions come from the two contact lists of each simulated body.
 */
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/detail/shape_queries.h"
#include "engine/physics/detail/tree_search.h"

// Listeners may change the scene in any way, so events are listed first and their targets held by Ref.

namespace Velmora {
namespace {

template <class List, class Item, class Projection = std::identity>
bool Contains(const List& list, const Item& item, Projection projection = {}) {
  return std::ranges::find(list, item, projection) != std::ranges::end(list);
}

void RaiseOnBoth(Event<Collider&> Collider::*event, const Ref<Collider>& a, const Ref<Collider>& b) {
  if (a && b) ((*a).*event)(*b);
  // Tested again, since the first listener may have destroyed either collider.
  if (a && b) ((*b).*event)(*a);
}

}  // namespace

void PhysicsWorld::RaiseEvents() {
  SyncColliders();
  RaiseTriggerEvents();
  RaiseCollisionEvents();
}

std::vector<PhysicsWorld::Visit> PhysicsWorld::FindVisits() const {
  std::vector<Visit> visits;
  // The search starts from bodies, so a trigger and a solid that both have none are never paired.
  for (const BodyProxy* body : _bodies) {
    for (const ColliderProxy* own : body->Colliders()) {
      SearchBox(_queryTree, own->Volume(), [&](const ColliderProxy& other) {
        if (other.IsTrigger() == own->IsTrigger() || other.Body() == body) return;
        if (!(Physics::LayersMeeting(own->Layer()) & MaskOf(other.Layer()))) return;
        if (!Overlap(*own->Shape(), own->Transform(), *other.Shape(), other.Transform())) return;
        // If both colliders belong to bodies, the pair turns up once from each side. Putting the
        // trigger first makes the two equal, so the second is dropped.
        const Visit visit = own->IsTrigger() ? Visit{own->GetCollider(), other.GetCollider()}
                                             : Visit{other.GetCollider(), own->GetCollider()};
        if (!Contains(visits, visit)) visits.push_back(visit);
      });
    }
  }
  return visits;
}

void PhysicsWorld::RaiseTriggerEvents() {
  // FindVisits runs before _visits is replaced, so `before` gets the old pairs.
  const std::vector<Visit> before = std::exchange(_visits, FindVisits());
  for (const Visit& visit : before) {
    if (!Contains(_visits, visit)) RaiseOnBoth(&Collider::OnTriggerExit, visit.trigger, visit.visitor);
  }
  for (const Visit& visit : _visits) {
    RaiseOnBoth(Contains(before, visit) ? &Collider::OnTriggerStay : &Collider::OnTriggerEnter, visit.trigger,
                visit.visitor);
  }
}

void PhysicsWorld::RaiseCollisionEvents() {
  struct Pending {
    Ref<RigidBody> body;
    Event<const Collision&> RigidBody::*event;
    Collision collision;
  };
  std::vector<Pending> pending;
  for (const BodyProxy* body : SimulatedBodies()) {
    for (const Collision& collision : body->EarlierContacts()) {
      // Only `other` is compared, so a contact that lasts raises neither event, however its
      // details change.
      if (Contains(body->Contacts(), collision.other, &Collision::other)) continue;
      pending.push_back({body->Body(), &RigidBody::OnCollisionExit, collision});
    }
    for (const Collision& collision : body->Contacts()) {
      if (Contains(body->EarlierContacts(), collision.other, &Collision::other)) continue;
      pending.push_back({body->Body(), &RigidBody::OnCollisionEnter, collision});
    }
  }
  for (const auto& [body, event, collision] : pending) {
    if (body && collision.other) ((*body).*event)(collision);
  }
}

}  // namespace Velmora
