#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/event.h"

union SDL_Event;

namespace Velmora {

// Empties the window system's event queue: input goes to Input::Post, the rest to the events below.
class WindowEvents {
 public:
  WindowEvents();
  WindowEvents(const WindowEvents&) = delete;
  ~WindowEvents();

  void Pump();

  Event<> OnClose;
  Event<bool> OnFocus;
  Event<bool> OnPause;       // minimised, or sent to the background
  Event<int, int> OnResize;  // width and height in pixels

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);

  // The system's ids of the fingers that are down, each at the index by which Input knows it.
  std::vector<std::optional<int64_t>> _fingers;
};

}  // namespace Velmora
