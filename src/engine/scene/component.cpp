/*
 * Passes a component's switch on to the lifecycle, and its routines and delayed calls on to the
 * scheduler under two separate groups.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace Velmora {

void Component::SetEnabled(bool enabled) {
  // Before waking, only the flag is stored. Setting the same value again does nothing.
  if (std::exchange(_enabled, enabled) != enabled && _awake) Lifecycle::Get().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_object->IsShown()) {
    Log::Error("{} cannot start a routine while {} is hidden", ReadableName(_type->info), _object->Path());
    return {};
  }
  _hasRoutines = true;
  return Routines::Start(this, std::move(routine), Routines::Group::WhileActive);
}

void Component::StopRoutines() {
  // Only the WhileActive group is stopped; pending CallAfter calls remain until CancelCalls().
  _hasRoutines = false;
  Routines::Stop(this, Routines::Group::WhileActive);
}

RoutineHandle Component::CallAfter(double seconds, std::function<void()> call) {
  return Routines::CallAfter(this, seconds, std::move(call));
}

void Component::CancelCalls() { Routines::Stop(this, Routines::Group::DelayedCall); }

}  // namespace Velmora
