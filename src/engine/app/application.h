#pragma once

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/loop.h"
#include "engine/services/services_system.h"

namespace Velmora {

struct ApplicationOptions {
  ServicesOptions services;
  RenderOptions render;
  AudioOutput audio = AudioOutput::Speakers;
};

// The whole engine: the loop and every system, started and stopped in the right order.
class Application : public Tracked {
 public:
  // Throws GraphicsError when it is to draw and cannot.
  explicit Application(const ApplicationOptions& options);
  Application(const Application&) = delete;
  ~Application() override;

  // Until Loop::Quit, or the window is closed.
  void Run() { _loop.Run(); }
  void RunFrame() { _loop.RunFrame(); }
  AudioSystem& Audio() const;

 private:
  struct Systems;

  Loop _loop;
  std::unique_ptr<Systems> _systems;
};

}  // namespace Velmora
