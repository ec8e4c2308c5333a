#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Velmora {

enum class Display {
  Window,
  Offscreen,  // no window; draws only for Render::Capture
  Headless,   // no graphics driver is touched
};

struct RenderOptions {
  Display display = Display::Window;
  Int2 size{1280, 720};
  std::string title;
  bool fullScreen = false;
};

// There is no display or no usable graphics driver. The text is meant for the user.
struct GraphicsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Owns the window and the graphics context, and draws a frame in the loop's Draw and Present phases.
class RenderSystem : public Tracked {
 public:
  // Throws GraphicsError.
  explicit RenderSystem(const RenderOptions& options);
  RenderSystem(const RenderSystem&) = delete;
  ~RenderSystem() override;

  // Without a graphics card the driver rasterises on as many threads as there are cores, and they then crowd out the
  // game's own main and loading threads: the slowest frames of a street came to 1.75 times the median on 8 cores,
  // against 1.2 times with two cores left free. This leaves them free, unless the user has chosen a number. It sets
  // the environment, so it must run before any other thread starts.
  static void LeaveCoresForTheGame();
};

}  // namespace Velmora
