/*
 * Plays one folding clip through a speed parameter whose sign gives the direction, so a roof can
 * turn back halfway without a jump.
 */
#include "vehicles/features/cabriolet.h"

#include "engine/animation/animator.h"

namespace Velmora {
namespace {

constexpr AnimationParameter kSpeed = "Speed";

}  // namespace

Cabriolet::Cabriolet(Animator& animator, const char* clip) : _animator(animator) {
  const AnimationState folding{.name = clip, .motion = Motion::Clip(clip), .loops = false, .speed = kSpeed};
  animator.SetGraph(AnimationGraph::Create({{.states = {folding}}}));
}

void Cabriolet::Set(bool open, bool force) {
  _isOpen = open;
  _animator->SetFloat(kSpeed, open ? 1 : -1);
  // Time runs from 0, closed, to 1, open.
  if (force) _animator->SetNormalizedTime(open ? 1 : 0);
}

void Cabriolet::OnDisable() {
  _isOpen = false;
  if (_animator) _animator->SetFloat(kSpeed, 0);
}

}  // namespace Velmora
