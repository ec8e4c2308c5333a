/*
 * Ties the advance of the running animators to the loop's animation phase.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/scene/loop.h"

namespace Velmora {

AnimationSystem::AnimationSystem() { Loop::On(Phase::Animation).Subscribe(this, &Animator::AdvanceAll); }

}  // namespace Velmora
