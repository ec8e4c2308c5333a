/*
 * Carries a rigid body's state between its scene object and the dynamics library. Sync takes in
 * moves made by code and rebuilds the compound shape if something changed. BeginStep, one
 * Accelerate per sub-step and EndStep then frame the solver's work, and ShowPose writes the result
 * back. The native frame sits at the centre of mass, so SimulatedPose and Teleport convert to and
 * from the object's origin. _shown is how a move by code is told from the simulation's own.
 */
#include "engine/physics/detail/body_proxy.h"

#include "engine/physics/detail/physics_world.h"

namespace Velmora {
namespace {

constexpr float kMaxSpeed = 150;  // m/s
// A body without colliders turns like a cube of this side.
constexpr float kBareSize = 1;

}  // namespace

BodyProxy::BodyProxy(PhysicsWorld& world, RigidBody& body) : native(1, nullptr, nullptr), _world(world), _body(body) {
  native.setUserPointer(this);
  native.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  native.setActivationState(DISABLE_DEACTIVATION);
  Teleport(_previous = _shown = ObjectPose());
}

BodyProxy* BodyProxy::Above(const Object& object) {
  const RigidBody* body = object.GetInParents<RigidBody>();
  return body ? body->_proxy->get() : nullptr;
}

// With the centre of mass at (0, 1, 0) and an unrotated native frame at height 5, the object's
// origin is at height 4.
Pose BodyProxy::SimulatedPose() const { return FromNative(native.getWorldTransform()) * Pose{-_centerOfMass}; }

Pose BodyProxy::PoseOf(const Object& part, Vec3 localPoint) const {
  const Object& root = _body.GetObject();
  Pose pose{localPoint};
  for (const Object* object = &part; object && object != &root; object = object->Parent()) {
    // Scales before turning and shifting: a point at x = 1 in an unturned part of scale 2 placed
    // at x = 3 ends at x = 5.
    pose.position *= object->LocalScale();
    pose = Pose{object->LocalPosition(), object->LocalRotation()} * pose;
  }
  pose.position *= root.WorldScale();
  return pose;
}

const btRigidBody& BodyProxy::Current() {
  // Colliders go first, since their sync may mark this body as changed.
  _world.SyncColliders();
  Sync();
  return native;
}

void BodyProxy::Attach(ColliderProxy& collider) {
  _colliders.push_back(&collider);
  _changed = true;
}

void BodyProxy::Detach(ColliderProxy& collider) {
  std::erase(_colliders, &collider);
  _changed = true;
}

void BodyProxy::Restart() {
  LeaveSolver();
  native.setLinearVelocity({0, 0, 0});
  native.setAngularVelocity({0, 0, 0});
  acceleration = angularAcceleration = {};
  _contacts.clear();
  Teleport(_previous = _shown = ObjectPose());
  _changed = true;
  for (ColliderProxy* collider : _colliders) collider->Note(ColliderProxy::kMoved);
}

void BodyProxy::Retire() {
  LeaveSolver();
  for (ColliderProxy* collider : std::exchange(_colliders, {})) collider->ForgetBody();
  _world.Remove(*this);
}

void BodyProxy::Sync() {
  if (!IsSimulated()) return;
  const Pose now = ObjectPose();
  const bool moved = now.position != _shown.position && IsFinite(now.position);
  const bool turned = now.rotation != _shown.rotation;
  if (moved || turned) {
    // Position and rotation are taken in separately, so code that sets just one leaves the other
    // at its simulated value, not the interpolated one the object shows.
    Pose pose = SimulatedPose();
    if (moved) pose.position = _previous.position = now.position;
    if (turned) pose.rotation = _previous.rotation = now.rotation;
    Teleport(pose);
    _shown = now;
  }
  if (std::exchange(_changed, false)) Rebuild();
}

void BodyProxy::ShiftOrigin(Vec3 shift) {
  constexpr float kRounding = 0.05f;
  const Vec3 position = ObjectPose().position;
  // An object shown at x = 1005 should stand at 5 after a shift of 1000. If it does, the simulated
  // poses move along and interpolation goes on undisturbed; if not, code moved it too, and Sync
  // treats that as a teleport.
  if (!IsSimulated() || Distance(position, _shown.position - shift) > kRounding) return;
  const Pose pose = SimulatedPose();
  const Vec3 moved = position - _shown.position;
  Teleport({pose.position + moved, pose.rotation});
  _previous.position += moved;
  _shown.position = position;
}

void BodyProxy::BeginStep() {
  _previous = SimulatedPose();
  _earlierContacts = std::exchange(_contacts, {});
  native.setAngularFactor(_body.freezeRotation ? 0.0f : 1.0f);
}

void BodyProxy::Accelerate(float step) {
  const Vec3 gravity = _body.useGravity ? kDown * Physics::kGravity : Vec3();
  const Vec3 velocity = FromNative(native.getLinearVelocity()) + (acceleration + gravity) * step;
  const Vec3 turn = FromNative(native.getAngularVelocity()) + angularAcceleration * step;
  // Clamping the factor at zero keeps strong drag from reversing the motion. A drag of 0.5 over
  // 0.02 s keeps 99% of the speed.
  _velocityBeforeContacts = ClampLength(velocity * Clamp01(1 - _body.drag * step), kMaxSpeed);
  _turnBeforeContacts = _body.freezeRotation
                            ? Vec3()
                            : ClampLength(turn * Clamp01(1 - _body.angularDrag * step), _body.maxAngularVelocity);
  native.setLinearVelocity(ToNative(_velocityBeforeContacts));
  native.setAngularVelocity(ToNative(_turnBeforeContacts));
}

void BodyProxy::EndStep() { acceleration = angularAcceleration = {}; }

void BodyProxy::ShowPose(float fraction) {
  Pose pose = SimulatedPose();
  if (_body.interpolate && fraction < 1) {
    pose = {Lerp(_previous.position, pose.position, fraction), Slerp(_previous.rotation, pose.rotation, fraction)};
  }
  _body.GetObject().SetPose(pose.position, pose.rotation);
  // Read back instead of copied from pose, since rounding in the scene hierarchy would otherwise
  // look like a move by code.
  _shown = ObjectPose();
}

Vec3 BodyProxy::VelocityBeforeContacts(Vec3 point) const {
  return _velocityBeforeContacts +
         glm::cross(_turnBeforeContacts, point - FromNative(native.getCenterOfMassPosition()));
}

void BodyProxy::NoteContact(const Collision& collision) {
  if (std::ranges::find(_contacts, collision.other, &Collision::other) == _contacts.end()) {
    _contacts.push_back(collision);
  }
}

void BodyProxy::Rebuild() {
  // Saved before _centerOfMass changes; the Teleport below then puts the object's origin back
  // where it was.
  const Pose pose = SimulatedPose();
  LeaveSolver();

  std::vector<const ColliderProxy*> solids;
  Bounds bounds;
  LayerMask layers = 0;
  for (const ColliderProxy* collider : _colliders) {
    if (collider->IsTrigger() || !collider->Shape()->isConvex()) continue;
    btVector3 min;
    btVector3 max;
    collider->Shape()->getAabb(ToNative(collider->PoseInBody()), min, max);
    bounds.Add(Bounds{FromNative(min), FromNative(max)});
    layers |= MaskOf(collider->Layer());
    solids.push_back(collider);
  }
  if (bounds.IsEmpty()) bounds = {Vec3(-kBareSize / 2), Vec3(kBareSize / 2)};
  _centerOfMass = _body._centerOfMass.value_or(bounds.Center());

  _compound = std::make_unique<btCompoundShape>(false);
  _parts.clear();
  for (const ColliderProxy* solid : solids) {
    _parts.push_back(solid->Shape());
    _compound->addChildShape(ToNative(Pose{-_centerOfMass} * solid->PoseInBody()), solid->Shape().get());
  }

  // It turns like the solid box around its colliders.
  const Vec3 squares = bounds.Size() * bounds.Size();
  // A box of 1 by 2 by 3 with mass 12 gives (13, 10, 5).
  const Vec3 inertia = Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y) * (_body.Mass() / 12);
  native.setCollisionShape(_compound.get());
  native.setMassProps(_body.Mass(), ToNative(inertia));
  Teleport(pose);
  // The layers go in as the filter group. The mask can be 0 because LayerFilter compares groups
  // only.
  _world.Solver().addRigidBody(&native, static_cast<int>(layers), 0);
}

void BodyProxy::LeaveSolver() {
  if (!native.isInWorld()) return;
  // Joints let go before the body is removed. Rebuild passes through here too, which is why Step
  // links them after Sync.
  _world.UnlinkJoints(*this);
  _world.Solver().removeRigidBody(&native);
}

void BodyProxy::Teleport(const Pose& pose) { native.setCenterOfMassTransform(ToNative(pose * Pose{_centerOfMass})); }

Pose BodyProxy::ObjectPose() const { return {_body.GetObject().Position(), _body.GetObject().Rotation()}; }

}  // namespace Velmora
