#include "engine/physics/detail/physics_world.h"

#include <stdexcept>

#include "engine/physics/ball_joint.h"
#include "engine/physics/detail/tyre_solver.h"
#include "engine/physics/wheel_collider.h"

namespace Velmora {
namespace {

// No body moves farther than this (m) in a sub-step, so none passes through a wall.
constexpr float kMaxTravel = 0.3f;
constexpr int kMaxSubSteps = 10;
// Springs and tyres are stiff, and need short sub-steps at any speed.
constexpr int kWheelSubSteps = 4;

PhysicsWorld* current = nullptr;

int Depth(const BodyProxy* body) {
  int depth = 0;
  for (const Object* object = &body->Body().GetObject(); object; object = object->Parent()) ++depth;
  return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  if (current) throw std::logic_error("There is a PhysicsSystem already");
  current = this;
  InstallContactRules();
  _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_layerFilter);
  // The bodies apply gravity themselves, so that the tyres can answer it within the same sub-step.
  _solver.setGravity({0, 0, 0});
  _solver.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  // Overlaps are always undone by moving bodies, never by throwing them.
  _solver.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

PhysicsWorld::~PhysicsWorld() { current = nullptr; }

PhysicsWorld& PhysicsWorld::Get() {
  if (!current) throw std::logic_error("There is no PhysicsSystem");
  return *current;
}

std::shared_ptr<ColliderProxy> PhysicsWorld::Add(Collider& collider) {
  auto proxy = std::make_shared<ColliderProxy>(*this, collider);
  proxy->Note(ColliderProxy::kReshaped);
  return proxy;
}

std::shared_ptr<BodyProxy> PhysicsWorld::Add(RigidBody& body) {
  auto proxy = std::make_shared<BodyProxy>(*this, body);
  _bodies.push_back(proxy.get());
  for (Collider* collider : body.GetObject().GetAllInChildren<Collider>()) collider->OnTreeChanged();
  return proxy;
}

void PhysicsWorld::UnlinkJoints(const BodyProxy& body) {
  for (BallJoint* joint : _joints) joint->Unlink(body);
}

void PhysicsWorld::SyncColliders() {
  for (const auto& collider : std::exchange(_changedColliders, {})) collider->Sync();
}

void PhysicsWorld::Sync() {
  SyncColliders();
  for (BodyProxy* body : _bodies) body->Sync();
}

void PhysicsWorld::ShiftOrigin(Vec3 shift) {
  for (BodyProxy* body : _bodies) body->ShiftOrigin(shift);
  Sync();
}

void PhysicsWorld::Step(float seconds) {
  Sync();
  _queryTree.optimizeIncremental(1);
  for (BallJoint* joint : _joints) joint->Link(*this);

  const std::vector<BodyProxy*> bodies = SimulatedBodies();
  for (BodyProxy* body : bodies) body->BeginStep();
  const int subSteps = SubStepCount(bodies, seconds);
  for (int i = 0; i < subSteps; ++i) SubStep(bodies, seconds / static_cast<float>(subSteps));
  for (BodyProxy* body : bodies) {
    body->EndStep();
    body->ShowPose(1);
  }
}

void PhysicsWorld::ShowPoses(float fraction) {
  Sync();
  for (BodyProxy* body : SimulatedBodies()) body->ShowPose(fraction);
}

std::vector<BodyProxy*> PhysicsWorld::SimulatedBodies() const {
  std::vector<BodyProxy*> bodies;
  std::ranges::copy_if(_bodies, std::back_inserter(bodies), &BodyProxy::IsSimulated);
  std::ranges::stable_sort(bodies, {}, Depth);
  return bodies;
}

int PhysicsWorld::SubStepCount(const std::vector<BodyProxy*>& bodies, float seconds) const {
  float fastest = 0;
  for (const BodyProxy* body : bodies) fastest = std::max(fastest, body->native.getLinearVelocity().length());
  return std::clamp(CeilToInt(fastest * seconds / kMaxTravel), _wheels.empty() ? 1 : kWheelSubSteps, kMaxSubSteps);
}

void PhysicsWorld::SubStep(const std::vector<BodyProxy*>& bodies, float step) {
  // The dampers read velocities before gravity adds to them, or a body at rest would seem to be sinking.
  std::vector<Tyre*> tyres;
  for (WheelCollider* wheel : _wheels) {
    if (Tyre* tyre = wheel->BeginSubStep(*this)) tyres.push_back(tyre);
  }
  if (bodies.empty()) return;
  for (BodyProxy* body : bodies) body->Accelerate(step);
  SolveTyres(tyres, step);
  for (WheelCollider* wheel : _wheels) wheel->EndSubStep(step);
  _solver.stepSimulation(step, 0);
  ReportContacts(_dispatcher);
}

}  // namespace Velmora
