#include "engine/core/routine.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Velmora {
namespace Detail {

// One started routine: its outermost coroutine, and the wait of the innermost one.
struct RoutineState {
  RoutineState(Handle owner, Routines::Group group, Routine routine)
      : owner(owner), group(group), innermost(routine._coroutine), root(std::move(routine)) {}

  bool IsRunning() const { return !stopped && Resolve(owner); }

  void Step() {
    RoutineState* const outer = std::exchange(stepping, this);
    inStep = true;
    wait = nullptr;
    innermost.resume();
    inStep = false;
    stepping = outer;

    const bool done = root->_coroutine.done();
    if (done) Guarded("a routine", [this] { root->await_resume(); });
    if (done || stopped) Stop();
  }

  void Stop() {
    stopped = true;
    if (inStep || !root) return;
    // The coroutine's destructors may come back here.
    const Routine ended = std::move(*root);
    root.reset();
  }

  static inline RoutineState* stepping = nullptr;

  Handle owner;
  Routines::Group group;
  std::coroutine_handle<> innermost;
  std::optional<Routine> root;
  Wait* wait = nullptr;
  int64_t waitFrame = 0;  // in which the wait began
  bool inStep = false;
  bool stopped = false;
};

void Wait::await_suspend(std::coroutine_handle<> coroutine) {
  RoutineState& state = *RoutineState::stepping;
  state.innermost = coroutine;
  state.wait = this;
  state.waitFrame = Time::FrameCount();
}

}  // namespace Detail

namespace {

using Detail::RoutineState;

// Seconds. A wait given as a float must not miss the frame that it names by a rounding error.
constexpr double kTolerance = 1e-6;

std::vector<std::shared_ptr<RoutineState>> routines;

bool IsDue(RoutineState& state, ResumePoint point) {
  if (!state.wait || state.wait->Point() != point) return false;
  if (point == ResumePoint::Frame && state.waitFrame == Time::FrameCount()) return false;

  // A condition is the routine's own code: it may throw, and it may stop the routine.
  bool over = false;
  state.inStep = true;
  const bool sound = Guarded("a routine's condition", [&] { over = state.wait->IsOver(); });
  state.inStep = false;
  if (!sound || state.stopped) state.Stop();
  return over && !state.stopped;
}

Routine CallWhenOver(double seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

Seconds::Seconds(double seconds) : _end(Time::Now() + seconds - kTolerance) {}
bool Seconds::IsOver() { return Time::Now() >= _end; }

RealSeconds::RealSeconds(double seconds) : _end(Time::Real() + seconds - kTolerance) {}
bool RealSeconds::IsOver() { return Time::Real() >= _end; }

bool RoutineHandle::IsRunning() const {
  const auto state = _state.lock();
  return state && state->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto state = _state.lock()) state->Stop();
}

Until RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

namespace Routines {

RoutineHandle Start(const Tracked* owner, Routine routine, Group group) {
  if (!owner) throw std::invalid_argument("A routine needs an owner");
  if (!Detail::Resolve(owner->GetHandle())) return {};
  const auto state = std::make_shared<RoutineState>(owner->GetHandle(), group, std::move(routine));
  routines.push_back(state);
  state->Step();
  return RoutineHandle(state);
}

RoutineHandle CallAfter(const Tracked* owner, double seconds, std::function<void()> call) {
  return Start(owner, CallWhenOver(seconds, std::move(call)), Group::DelayedCall);
}

// The loops below go by index, because any step or destructor may start further routines.

void Stop(const Tracked* owner, Group group) {
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RoutineState& state = *routines[i];
    if (state.owner == owner->GetHandle() && state.group == group) state.Stop();
  }
}

void Resume(ResumePoint point) {
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RoutineState& state = *routines[i];
    if (!state.IsRunning()) {
      state.Stop();
    } else if (IsDue(state, point)) {
      state.Step();
    }
  }
  std::erase_if(routines, [](const auto& state) { return !state->root; });
}

void StopAll() {
  for (size_t i = 0; i < routines.size(); ++i) routines[i]->Stop();
  routines.clear();
}

}  // namespace Routines

}  // namespace Velmora
