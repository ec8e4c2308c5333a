#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace Velmora {

class PhysicsWorld;

// Runs the simulation from the loop. One exists at a time, made after the Loop and outliving every scene.
class PhysicsSystem : public Tracked {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

 private:
  std::unique_ptr<PhysicsWorld> _world;
};

}  // namespace Velmora
