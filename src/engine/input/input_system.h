#pragma once

#include <memory>

#include "engine/input/window_events.h"

namespace Velmora {

// Refreshes Input at the start of every frame. One exists at a time.
class InputSystem : public Tracked {
 public:
  struct Options {
    bool readsWindow = false;    // make the window first
    bool mouseIsFinger = false;  // for the touch device kinds
  };

  explicit InputSystem(Options options);
  InputSystem() : InputSystem(Options{}) {}

  // Null unless it reads a window.
  WindowEvents* Window() const { return _window.get(); }

 private:
  void BeginFrame();

  std::unique_ptr<WindowEvents> _window;
};

}  // namespace Velmora
