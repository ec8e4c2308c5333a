/*
 * Keeps an enabled collider's native shape and placement in step with its scene object. Note only
 * flags a change; Sync carries it out later, rebuilding the shape and finding the body before
 * Place, which needs both. The leaf in the query tree stays until Retire, while the obstacle comes
 * and goes with the trigger switch and the body's kinematic state.
 */
#include "engine/physics/detail/collider_proxy.h"

#include "engine/physics/detail/physics_world.h"

namespace Velmora {

ColliderProxy::ColliderProxy(PhysicsWorld& world, Collider& collider) : _world(world), _collider(&collider) {
  _obstacle.setUserPointer(this);
  _obstacle.setActivationState(ISLAND_SLEEPING);
}

void ColliderProxy::Note(Change change) {
  // The flags are empty only while no change is waiting, so the proxy is queued once however many
  // changes pile up.
  if (!_changes) _world.NoteChanged(shared_from_this());
  _changes |= change;
}

void ColliderProxy::Sync() {
  const uint8_t changes = std::exchange(_changes, 0);
  if (!_collider) return;
  const Object& object = _collider->GetObject();
  const Vec3 scale = object.WorldScale();
  if ((changes & kReshaped) || !IsNear(scale, _scale)) Rebuild(scale);
  // A new proxy is noted as reshaped alone, so that flag must also start the search for a body.
  if (changes & (kReshaped | kReparented)) SetBody(BodyProxy::Above(object));
  if (_body) {
    const Pose pose = _body->PoseOf(object, _collider->ShapeOrigin());
    if (!IsNear(pose, _poseInBody)) {
      _poseInBody = pose;
      _body->NoteChanged();
    }
  }
  Place();
}

void ColliderProxy::Retire() {
  SetBody(nullptr);
  RemoveObstacle();
  if (_leaf) _world.QueryTree().remove(std::exchange(_leaf, nullptr));
  _collider = nullptr;
}

void ColliderProxy::ForgetBody() {
  _body = nullptr;
  Note(kReparented);
}

void ColliderProxy::Rebuild(Vec3 scale) {
  // The broad phase records the shape type when its entry is created, so the obstacle leaves here
  // and Place enters it afresh.
  RemoveObstacle();
  _scale = scale;
  _layer = _collider->GetObject().Layer();
  _trigger = _collider->IsTrigger();
  _shape = _collider->MakeShape(scale);
  // Triangle shapes are shared; a convex one is this collider's alone, and contacts find their way back by it.
  if (_shape->isConvex()) _shape->setUserPointer(this);
  _obstacle.setCollisionShape(_shape.get());
  if (_body) _body->NoteChanged();
}

void ColliderProxy::SetBody(BodyProxy* body) {
  if (body == _body) return;
  if (_body) _body->Detach(*this);
  _body = body;
  if (_body) _body->Attach(*this);
}

void ColliderProxy::Place() {
  const Object& object = _collider->GetObject();
  const Pose pose{object.PointToWorld(_collider->ShapeOrigin()), object.Rotation()};
  // If the position is not finite, the last transform stays and supplies the bounds below.
  if (IsFinite(pose.position)) _obstacle.setWorldTransform(ToNative(pose));
  btVector3 min;
  btVector3 max;
  _shape->getAabb(Transform(), min, max);

  btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
  if (_leaf) {
    _world.QueryTree().update(_leaf, volume);
  } else {
    _leaf = _world.QueryTree().insert(volume, this);
  }

  if (_trigger || (_body && _body->IsSimulated())) {
    RemoveObstacle();
    return;
  }
  // An obstacle joins the broad phase but not the solver's list of objects, which is walked at every step.
  btDynamicsWorld& solver = _world.Solver();
  if (btBroadphaseProxy* handle = _obstacle.getBroadphaseHandle()) {
    solver.getBroadphase()->setAabb(handle, min, max, solver.getDispatcher());
  } else {
    _obstacle.setBroadphaseHandle(solver.getBroadphase()->createProxy(
        min, max, _shape->getShapeType(), &_obstacle, static_cast<int>(MaskOf(_layer)), 0, solver.getDispatcher()));
  }
}

void ColliderProxy::RemoveObstacle() {
  btBroadphaseProxy* handle = _obstacle.getBroadphaseHandle();
  if (!handle) return;
  _world.Solver().getBroadphase()->destroyProxy(handle, _world.Solver().getDispatcher());
  // Clearing the handle turns a second call into a no-op and tells Place to create a new entry.
  _obstacle.setBroadphaseHandle(nullptr);
}

}  // namespace Velmora
