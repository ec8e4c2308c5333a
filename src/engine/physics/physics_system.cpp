#include "engine/physics/physics_system.h"

#include "engine/core/time.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/scene/loop.h"

namespace Velmora {

PhysicsSystem::PhysicsSystem() : _world(std::make_unique<PhysicsWorld>()) {
  // The frame's fixed steps start from the simulated poses, not from those that were drawn.
  Loop::On(Phase::Input).Subscribe(this, [this] { _world->ShowPoses(1); });
  Loop::On(Phase::Physics).Subscribe(this, [this] { _world->Step(Time::kFixedStep); });
  Loop::On(Phase::PhysicsEvents).Subscribe(this, [this] { _world->RaiseEvents(); });
  Loop::On(Phase::Interpolation).Subscribe(this, [this] { _world->ShowPoses(Time::FixedStepFraction()); });
}

PhysicsSystem::~PhysicsSystem() = default;

}  // namespace Velmora
