#pragma once

// Routines: coroutines that run across frames on the main thread.
//
//   Routine Door::OpenLater(float delay) {
//     co_await Seconds(delay);
//     co_await Until([this] { return !_locked; });
//     const Reply reply = co_await Ask();  // a Task<Reply>
//   }
//
// Take arguments by value, and never make a capturing lambda a coroutine. A lambda written inside a co_await
// expression should capture only pointers, Refs and numbers: GCC 12 destroys its captures twice.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/ref.h"

namespace Velmora {

// The points of a frame at which routines go on.
enum class ResumePoint : uint8_t { Frame, FixedStep, EndOfFrame };

namespace Detail {

struct RoutineState;

// What a suspended routine waits for. It lives in the coroutine's frame for as long as the wait lasts.
class Wait {
 public:
  explicit Wait(ResumePoint point = ResumePoint::Frame) : _point(point) {}
  virtual ~Wait() = default;

  virtual bool IsOver() { return true; }
  ResumePoint Point() const { return _point; }

  bool await_ready() { return false; }
  void await_suspend(std::coroutine_handle<> coroutine);
  void await_resume() {}

 private:
  ResumePoint _point;
};

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> caller;
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return caller; }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {{}, caller}; }
  void unhandled_exception() { error = std::current_exception(); }
  void RethrowError() const {
    if (error) std::rethrow_exception(error);
  }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct ResultPromise : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  T Take() {
    RethrowError();
    return std::move(*result);
  }
  std::optional<T> result;
};

template <>
struct ResultPromise<void> : PromiseBase {
  void return_void() {}
  void Take() const { RethrowError(); }
};

}  // namespace Detail

// A coroutine that yields a T. It does nothing until it is awaited or started; what it throws reaches its awaiter.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : Detail::ResultPromise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  ~Task() {
    if (_coroutine) _coroutine.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    _coroutine.promise().caller = caller;
    return _coroutine;
  }
  T await_resume() { return _coroutine.promise().Take(); }

 private:
  friend struct Detail::RoutineState;
  explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

using Routine = Task<void>;

// Waits for the routine phase of the next frame.
struct NextFrame : Detail::Wait {
  NextFrame() {}
};

// Waits until the next fixed step's physics has run.
struct NextFixedStep : Detail::Wait {
  NextFixedStep() : Wait(ResumePoint::FixedStep) {}
};

// Waits until the frame has been drawn.
struct EndOfFrame : Detail::Wait {
  EndOfFrame() : Wait(ResumePoint::EndOfFrame) {}
};

// Waits on the frame clock, at least until the next frame.
class Seconds : public Detail::Wait {
 public:
  explicit Seconds(double seconds);
  bool IsOver() override;

 private:
  double _end;
};

// Waits on the real clock, at least until the next frame.
class RealSeconds : public Detail::Wait {
 public:
  explicit RealSeconds(double seconds);
  bool IsOver() override;

 private:
  double _end;
};

// Waits until the condition holds, asking at once and then every frame.
class Until : public Detail::Wait {
 public:
  explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
  bool IsOver() override { return _condition(); }
  bool await_ready() { return IsOver(); }

 private:
  std::function<bool()> _condition;
};

// Waits for as long as the condition holds.
struct While : Until {
  explicit While(std::function<bool()> condition) : Until(std::not_fn(std::move(condition))) {}
};

// A started routine or a delayed call. It can be stopped and awaited; dropping the handle leaves it running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Detail::RoutineState> state) : _state(std::move(state)) {}

  bool IsRunning() const;
  // A step that is running finishes first.
  void Stop();
  Until operator co_await() const;

 private:
  std::weak_ptr<Detail::RoutineState> _state;
};

// Runs routines for any owner. Components use their own StartRoutine and CallAfter, which are built on this.
namespace Routines {

// Routines of one owner that are stopped together.
enum class Group : uint8_t { WhileActive, WhileAlive, DelayedCall };

// Runs the routine to its first wait. It ends with its owner.
RoutineHandle Start(const Tracked* owner, Routine routine, Group group = Group::WhileAlive);
// Makes the call that many seconds later on the frame clock, unless the owner is gone by then.
RoutineHandle CallAfter(const Tracked* owner, double seconds, std::function<void()> call);
void Stop(const Tracked* owner, Group group);

// For the main loop.
void Resume(ResumePoint point);
void StopAll();

}  // namespace Routines

}  // namespace Velmora
