#include "engine/render/detail/window.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Velmora {
namespace {

constexpr Int2 kSmallestWindow(640, 360);

void DescribeContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// SDL falls back on these by itself where there is no display, and the game would run unseen.
bool FellBackOnHiddenDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Once the last window closed, SDL would unload the graphics driver, and quitting its video subsystem would drop
// the driver's data; what they hold would then look lost to a leak checker. Both stay for the rest of the process,
// whose end frees them.
void KeepDriverLoaded() {
  static const bool isKept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  (void)isKept;
}

}  // namespace

Window::Window(const RenderOptions& options) {
  const bool offscreen = options.display == Display::Offscreen;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display could be opened");
  if (FellBackOnHiddenDriver()) {
    SDL_SetError("neither X11 nor Wayland answered");
    Fail("No display could be opened");
  }

  DescribeContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                             options.size.y, flags);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) Fail("A graphics driver with OpenGL ES 3.0 is needed, and none was found");
  KeepDriverLoaded();
  const Int2 smallest = glm::min(kSmallestWindow, options.size);
  SDL_SetWindowMinimumSize(_window, smallest.x, smallest.y);
  // The loop's frame limit sets the pace.
  SDL_GL_SetSwapInterval(0);
}

Int2 Window::Size() const {
  Int2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return glm::max(size, 1);
}

void Window::Resize(Int2 size) { SDL_SetWindowSize(_window, size.x, size.y); }

bool Window::IsFullScreen() const { return SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN; }

void Window::SetFullScreen(bool fullScreen) {
  SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED; }

// A swap need not wait for the drawing: SDL's offscreen driver never does, and Mesa's software renderer then queues
// frames without end, holding all their commands in memory, until something (a texture update) makes it catch up in
// one long stall. As a swap chain would, this lets the driver draw one frame while the next is made, and no more.
void Window::Present() {
  SDL_GL_SwapWindow(_window);
  if (_lastFrame) {
    glClientWaitSync(_lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(_lastFrame);
  }
  _lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void Window::Fail(std::string_view what) {
  const GraphicsError error(fmt::format("{} ({}).", what, SDL_GetError()));
  Close();
  throw error;
}

void Window::Close() {
  ++endedContexts;
  if (_lastFrame) glDeleteSync(_lastFrame);
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Velmora
