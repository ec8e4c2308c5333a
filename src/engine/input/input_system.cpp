/*
 * Starts from a blank shared InputState; then each Input phase empties the window's queue before
 * the state takes its frame, so events polled now can count in it.
 */
#include "engine/input/input_system.h"

#include "engine/core/time.h"
#include "engine/input/input_state.h"
#include "engine/scene/loop.h"

namespace Velmora {

InputSystem::InputSystem(Options options) : _window(options.readsWindow ? std::make_unique<WindowEvents>() : nullptr) {
  InputState::Get() = {};
  InputState::Get().mouseIsFinger = options.mouseIsFinger;
  Loop::On(Phase::Input).Subscribe(this, &InputSystem::BeginFrame);
}

void InputSystem::BeginFrame() {
  if (_window) _window->Pump();
  InputState::Get().BeginFrame(Time::Delta());
}

}  // namespace Velmora
