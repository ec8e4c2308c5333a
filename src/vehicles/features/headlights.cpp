/*
 * Turns the blinds to one of two marked poses whenever the wanted state changes.
 */
#include "vehicles/features/headlights.h"

#include "engine/scene/object.h"

namespace Velmora {

void Headlights::Set(bool open) {
  if (std::exchange(_isOpen, open) == open) return;
  // The running tween has to end first, or two would turn the blinds at once.
  _movement->Kill();
  *_movement = Tween::RotateLocal(*_blinds, (open ? _blindsOpenedPoint : _blindsClosedPoint)->LocalEuler(), _duration);
}

}  // namespace Velmora
