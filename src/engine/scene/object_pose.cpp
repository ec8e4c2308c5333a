// An object's pose. The local one is stored; the world one is worked out when it is read after a change.

#include "engine/scene/object.h"

namespace Velmora {

// The early return relies on a rule: below a stale object all descendants are stale too, because
// UpdatePose refreshes the parent before the child. Several changes between two reads therefore
// walk the subtree and call OnMoved just once.
void Object::MarkMoved() {
  if (std::exchange(_poseStale, true)) return;
  if (_watchesMoves) {
    for (const auto& component : _components) component->OnMoved();
  }
  for (Object* child : _children) child->MarkMoved();
}

void Object::UpdatePose() const {
  _worldMatrix = ComposeMatrix(_localPosition, _localRotation, _localScale);
  _worldRotation = _localRotation;
  if (const Object* parent = Parent()) {
    // WorldMatrix() must come before the next line, which reads the parent's _worldRotation as a
    // bare field and needs it up to date.
    _worldMatrix = parent->WorldMatrix() * _worldMatrix;
    _worldRotation = parent->_worldRotation * _localRotation;
  }
  _poseStale = false;
}

void Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (rotation == _localRotation) return;
  _localRotation = glm::normalize(rotation);
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
  SetLocalPosition(position);
  SetLocalRotation(rotation);
}

// Multiplied axis by axis up the chain, leaving rotation out: a parent of (2, 2, 2) and a local
// (1, 3, 1) give (2, 6, 2).
Vec3 Object::WorldScale() const { return Parent() ? _parent->WorldScale() * _localScale : _localScale; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(Parent() ? _parent->PointToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(Parent() ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 Object::PointToLocal(Vec3 world) const {
  const Mat3 axes(WorldMatrix());
  // Scaled to nothing, the object has no inside to speak of.
  if (glm::determinant(axes) == 0) return {};
  // Undoes the offset first, then rotation and scale: for an unrotated object at (10, 0, 0) with
  // scale 2, world (14, 0, 0) becomes (2, 0, 0).
  return glm::inverse(axes) * (world - Position());
}

}  // namespace Velmora
