/*
 * Keeps the window, the compositor and the settings in one shared state, which the Screen and
 * Render functions read and write so that they answer with or without a RenderSystem. Constructing
 * a RenderSystem replaces that state and, for a visible window, hooks drawing and presenting into
 * the loop; destroying it restores the headless defaults. Functions that need the compositor test
 * for it first, and otherwise do nothing or return a zero, empty or black result. Shader
 * preparation runs at once, or is flagged for the Draw callback to carry on frame by frame.
 */
#include "engine/render/render_system.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/render/detail/compositor.h"
#include "engine/render/detail/window.h"
#include "engine/render/environment.h"
#include "engine/render/screen.h"
#include "engine/scene/loop.h"

namespace Velmora {
namespace {

constexpr int kLargestCapture = 8192;  // pixels along a side

// What the facades stand for. Without a RenderSystem it is a headless screen of the default size.
struct RenderState {
  RenderOptions options{Display::Headless};
  RenderQuality quality;
  Environment environment;
  std::unique_ptr<Window> window;
  std::unique_ptr<Compositor> compositor;
  bool prepareNextFrame = false;
  std::optional<double> prepareBudgetMs;  // a frame's share, while a preparation is spread over frames

  // The window, if the user can see it.
  Window* Shown() const { return options.display == Display::Window ? window.get() : nullptr; }
};

RenderState& State() {
  static RenderState state;
  return state;
}

// The machine's clock: a driven clock would stand still while the driver works. `unseen`: into the window's back
// buffer, which the next frame draws over before it is presented.
void PrepareFor(std::optional<double> budgetMs, bool unseen) {
  if (!State().compositor) return;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  std::optional<Clock::duration> budget;
  // The cast is needed because fractional milliseconds do not convert implicitly to the clock's
  // whole ticks; on a nanosecond clock 2.5 ms becomes 2,500,000 ticks. Without a budget the
  // optional stays empty.
  if (budgetMs)
    budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(*budgetMs));
  const int before = State().compositor->ShaderCount();
  const bool done = State().compositor->Prepare({.size = Screen::Size()}, budget);
  // Waits until the driver has carried out the commands, so that their cost falls here and in the
  // logged time, not in the next frame.
  if (unseen) glFinish();
  Log::Info("Prepared {} more shader variants in {:.0f} ms{}", State().compositor->ShaderCount() - before,
            std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
            done ? "" : ", and go on in the next frame");
  // Only ever raises the flag. The Draw callback lowers it before it calls here, so work left over
  // raises it again for the following frame.
  if (!done) State().prepareNextFrame = true;
}

void Reset() {
  // Assigning a new state replaces the members in the order they are declared, which would destroy
  // the window first. Resetting the compositor beforehand lets its destructor run while the window
  // still exists.
  State().compositor.reset();
  State() = {};
}

}  // namespace

RenderSystem::RenderSystem(const RenderOptions& options) {
  // Built aside and moved in at the end, so an exception from the window or the compositor leaves
  // the shared state as it was.
  RenderState fresh{options};
  if (options.display != Display::Headless) {
    fresh.window = std::make_unique<Window>(options);
    fresh.compositor = std::make_unique<Compositor>();
  }
  State() = std::move(fresh);
  if (options.display != Display::Window) return;

  // A minimised window returns before the flag is taken, so a pending preparation waits until the
  // window is restored. Taking the flag with an exchange lets PrepareFor raise it again in the
  // same call.
  Loop::On(Phase::Draw).Subscribe(this, [] {
    if (State().window->IsMinimised()) return;
    // A frame that prepares is drawn as it is shown.
    if (std::exchange(State().prepareNextFrame, false)) return PrepareFor(State().prepareBudgetMs, false);
    State().compositor->Draw({.size = Screen::Size()});
  });
  Loop::On(Phase::Present).Subscribe(this, [] { State().window->Present(); });
}

RenderSystem::~RenderSystem() { Reset(); }

void RenderSystem::LeaveCoresForTheGame() {
  constexpr int kGameThreads = 2;  // the main thread, and the loaders between them
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return;
  // The affinity mask counts the cores this process may run on, not those of the machine. With 8
  // of them the driver gets 6 threads; with 1 or 2 the floor still gives it one.
  const int rasterisers = std::max(1, CPU_COUNT(&cores) - kGameThreads);
  setenv("LP_NUM_THREADS", std::to_string(rasterisers).c_str(), 0);
}

Int2 Screen::Size() { return State().Shown() ? State().Shown()->Size() : State().options.size; }

void Screen::Resize(Int2 size) {
  // Each side is kept at one pixel or more, so (0, 600) becomes (1, 600). The options are updated
  // even when a window is shown, though Size() then asks the window.
  State().options.size = glm::max(size, 1);
  if (Window* window = State().Shown()) window->Resize(State().options.size);
}

bool Screen::IsFullScreen() { return State().Shown() ? State().Shown()->IsFullScreen() : State().options.fullScreen; }

void Screen::SetFullScreen(bool fullScreen) {
  State().options.fullScreen = fullScreen;
  if (Window* window = State().Shown()) window->SetFullScreen(fullScreen);
}

RenderQuality& Render::Quality() { return State().quality; }

Environment& Render::GetEnvironment() { return State().environment; }

const RenderStats& Render::Stats() {
  static constexpr RenderStats kNothing;
  return State().compositor ? State().compositor->Stats() : kNothing;
}

Event<>& Render::OnCollect() {
  static Event<> event;
  return event;
}

void Render::DrawOverlay(const DrawList& list) {
  if (State().compositor) State().compositor->AddOverlay(list);
}

void Render::DrawInWorld(const DrawList& list, const Mat4& localToWorld, int layer, bool depthTest) {
  if (State().compositor) State().compositor->AddWorldList({&list, localToWorld, layer, depthTest});
}

void Render::Prepare() { PrepareFor(std::nullopt, true); }

void Render::PrepareNextFrame(std::optional<double> budgetMs) {
  // Stays false without a visible window: no Draw callback would run to lower it, and
  // IsPreparing() would go on returning true.
  State().prepareNextFrame = State().options.display == Display::Window;
  State().prepareBudgetMs = budgetMs;
}

bool Render::IsPreparing() { return State().prepareNextFrame; }

int Render::ShaderCount() { return State().compositor ? State().compositor->ShaderCount() : 0; }

int Render::ShadersBuiltInPlay() { return State().compositor ? State().compositor->ShadersBuiltInPlay() : 0; }

ImageData Render::Capture(int factor) {
  GLint largest = kLargestCapture;
  if (State().compositor) glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
  // Whole multiples only, so the picture keeps its proportions. At 1280x720 with a limit of 8192,
  // 8192 / 1280 gives 6, and a requested factor of 10 yields 7680x4320. The factor never falls
  // below 1, even for a screen larger than the limit.
  const int fitting = std::min(largest, kLargestCapture) / std::max(Screen::Width(), Screen::Height());
  const Int2 size = Screen::Size() * std::max(1, std::min(factor, fitting));
  if (State().compositor) return State().compositor->Capture(size);
  return {size.x, size.y, std::vector(static_cast<size_t>(size.x) * size.y, Color32::From(kBlack))};
}

void Render::ShiftOrigin(Vec3 shift) { OnOriginShifted()(shift); }

Event<Vec3>& Render::OnOriginShifted() {
  static Event<Vec3> event;
  return event;
}

}  // namespace Velmora
