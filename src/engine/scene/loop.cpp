#include "engine/scene/loop.h"

#include <atomic>
#include <cstdlib>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_stack.h"

namespace Velmora {
namespace {

struct Stage {
  Lifecycle lifecycle;
  SceneStack scenes;
  int frameLimit = 0;
  bool quitAnnounced = false;
};

std::optional<Stage> stage;
std::atomic<bool> quitting = false;
bool isInFrame = false;

// A process ends in mid-frame only when a library ends it: Xlib does when the display's connection breaks. Taking the
// game down from inside its frame would then wait on the dead display without end, spinning, so it ends at once.
void EndAtOnceIfInFrame() {
  static const bool isRegistered = std::atexit([] {
                                     if (isInFrame) std::_Exit(EXIT_FAILURE);
                                   }) == 0;
  (void)isRegistered;
}

void Raise(Phase phase) { Loop::On(phase)(); }

// Hands back to the system the free pages that the allocator holds. Loading threads allocate much of what the main
// thread frees, and glibc would keep that resident in their arenas; after a whole scene has gone, that is most of it.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

Loop::Loop() {
  if (stage) throw std::logic_error("There is a Loop already");
  stage.emplace();
  FrameClock::Reset();
}

Loop::~Loop() {
  DestroyScenes();
  stage.reset();
  quitting = false;
}

Event<>& Loop::On(Phase phase) {
  static Event<> phases[static_cast<int>(Phase::Count)];
  return phases[static_cast<int>(phase)];
}

Event<>& Loop::OnQuit() {
  static Event<> onQuit;
  return onQuit;
}

void Loop::RunFrame() {
  Lifecycle& lifecycle = stage->lifecycle;
  FrameClock::BeginFrame();
  Raise(Phase::Input);
  Raise(Phase::Services);
  Raise(Phase::Pointers);
  stage->scenes.AdvanceLoads();
  lifecycle.StartNew();

  while (FrameClock::NextFixedStep()) {
    lifecycle.Call(Detail::kFixedStep);
    Raise(Phase::Physics);
    Raise(Phase::PhysicsEvents);
    Routines::Resume(ResumePoint::FixedStep);
  }
  Raise(Phase::Interpolation);

  lifecycle.Call(Detail::kFrame);
  Routines::Resume(ResumePoint::Frame);
  Raise(Phase::Animation);
  Raise(Phase::Tweens);
  lifecycle.Call(Detail::kAfterFrame);

  Raise(Phase::Layout);
  Raise(Phase::Audio);
  Raise(Phase::Draw);
  Routines::Resume(ResumePoint::EndOfFrame);
  stage->scenes.EndFrame();
  lifecycle.EndFrame();
  if (stage->scenes.TakeReplaced()) ReturnFreedMemory();
  Raise(Phase::Present);
  Log::Deliver();
}

void Loop::Run() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point due = Clock::now();
  EndAtOnceIfInFrame();
  while (!quitting) {
    isInFrame = true;
    RunFrame();
    isInFrame = false;
    if (stage->frameLimit <= 0) continue;
    // Frames keep their beat, but a late one is not made up for with short ones.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / stage->frameLimit, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void Loop::DestroyScenes() {
  if (!std::exchange(stage->quitAnnounced, true)) OnQuit()();
  stage->scenes.Clear();
  Routines::StopAll();
  stage->lifecycle.EndFrame();
}

void Loop::SetFrameLimit(int framesPerSecond) { stage->frameLimit = framesPerSecond; }
int Loop::FrameLimit() { return stage->frameLimit; }
void Loop::Quit() { quitting = true; }
bool Loop::IsQuitting() { return quitting; }

}  // namespace Velmora
