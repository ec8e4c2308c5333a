#include "engine/app/application.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/animation/animation_system.h"
#include "engine/input/input_system.h"
#include "engine/models/content_kinds.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/ui_system.h"

namespace Velmora {
namespace {

// Blocks of a mebibyte or more (decoded pictures and models, the driver's textures and buffers) are mapped on their
// own, so that each goes back to the system when it is freed. By default glibc raises that threshold as such blocks
// come and go, and then keeps them in the heap, where their holes stay resident: a drive down the main street held
// about 180 MiB of free heap that way.
void MapLargeBlocksApart() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace

// In starting order: input reads the window that render opens.
struct Application::Systems {
  explicit Systems(const ApplicationOptions& options)
      : services(options.services),
        render(options.render),
        input({.readsWindow = options.render.display == Display::Window, .mouseIsFinger = Device::IsMobile()}),
        audio(options.audio) {}

  ServicesSystem services;
  RenderSystem render;
  InputSystem input;
  AudioSystem audio;
  PhysicsSystem physics;
  AnimationSystem animation;
  UiSystem ui;
};

Application::Application(const ApplicationOptions& options) : _systems(std::make_unique<Systems>(options)) {
  MapLargeBlocksApart();
  RegisterContentKinds();
  if (WindowEvents* window = _systems->input.Window()) {
    window->OnClose.Subscribe(this, &Loop::Quit);
    window->OnFocus.Subscribe(this, &Device::SetFocus);
    window->OnPause.Subscribe(this, &Device::SetPaused);
  }
}

Application::~Application() {
  _loop.DestroyScenes();
  _systems->services.StopLoading();
}

AudioSystem& Application::Audio() const { return _systems->audio; }

}  // namespace Velmora
