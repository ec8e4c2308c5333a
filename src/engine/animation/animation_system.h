#pragma once

#include "engine/core/ref.h"

namespace Velmora {

// While one exists, every running Animator advances in the loop's animation phase.
class AnimationSystem : public Tracked {
 public:
  AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
};

}  // namespace Velmora
