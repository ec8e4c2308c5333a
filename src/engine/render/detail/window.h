#pragma once

#include "engine/render/detail/gl.h"
#include "engine/render/render_system.h"

struct SDL_Window;

namespace Velmora {

// The system's window with a current OpenGL ES 3.0 context; for Display::Offscreen, the context alone.
class Window {
 public:
  // Throws GraphicsError.
  explicit Window(const RenderOptions& options);
  Window(const Window&) = delete;
  ~Window() { Close(); }

  // Pixels.
  Int2 Size() const;
  void Resize(Int2 size);
  bool IsFullScreen() const;
  void SetFullScreen(bool fullScreen);
  bool IsMinimised() const;
  void Present();

 private:
  [[noreturn]] void Fail(std::string_view what);
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  GLsync _lastFrame = nullptr;  // the end of the frame presented last, which the driver may still be drawing
};

}  // namespace Velmora
