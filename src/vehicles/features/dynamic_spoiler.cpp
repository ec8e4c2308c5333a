/*
 * Swings a spoiler between two marked poses, along with its stands if _openStands is set. OnFrame
 * feeds the speed test to SetProperties, and Move builds the animation for one direction.
 */
#include "vehicles/features/dynamic_spoiler.h"

#include "engine/scene/object.h"

namespace Velmora {

void DynamicSpoiler::OnFrame() {
  if (Enabled()) SetProperties(IsFastEnough(), IsFastEnough());
}

Tween DynamicSpoiler::Move(bool enabled) {
  const SpoilerData& data = _carFeatureData;
  const Tween sequence = Tween::Sequence(*this);
  const Vec3 angles = (enabled ? _spoilerOpenedPoint : _spoilerClosedPoint)->LocalEuler();
  // Opening starts the stands at 0 and the spoiler after SpoilerCloseDelay; closing turns the
  // spoiler at once and holds the stands back by StandsCloseDelay.
  sequence.Insert(enabled ? data.SpoilerCloseDelay : 0,
                  Tween::RotateLocal(*_spoiler, angles, data.SpoilerRotationDuration).SetEase(Ease::Linear));
  if (_openStands) {
    const Vec3 place = (enabled ? _standsOpenedPoint : _standsClosedPoint)->LocalPosition();
    sequence.Insert(enabled ? 0 : data.StandsCloseDelay,
                    Tween::MoveLocal(*_stands, place, data.StandsMovingDuration).SetEase(Ease::Linear));
  }
  return sequence;
}

}  // namespace Velmora
