#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/routine.h"

namespace Velmora {

// Work that finishes in a later frame with a value, an error text, or by being cancelled. Copies share one state:
// the producer keeps one to complete, the consumer polls or awaits another. Main thread only.
//
//   const Operation<Reply> request = Fetch(url);
//   co_await request;  // never throws
//   if (request.Succeeded()) Use(request.Value());
template <class T = std::monostate>
class Operation {
 public:
  static Operation Completed(T value = {}) {
    Operation operation;
    operation.Complete(std::move(value));
    return operation;
  }

  bool IsDone() const { return _state->status != Status::Running; }
  bool Succeeded() const { return _state->status == Status::Succeeded; }
  bool IsCancelled() const { return _state->status == Status::Cancelled; }
  const std::string& Error() const { return _state->error; }
  // Throws unless the operation succeeded.
  T& Value() const {
    if (!Succeeded()) throw std::runtime_error("The operation has no value: " + _state->error);
    return *_state->value;
  }

  void Cancel() const {
    if (IsDone()) return;
    const std::function<void()> onCancel = std::move(_state->onCancel);
    Finish(Status::Cancelled, "Cancelled");
    if (onCancel) onCancel();
  }

  // The producer's side. The first outcome stands.
  void Complete(T value = {}) const {
    if (IsDone()) return;
    _state->value.emplace(std::move(value));
    Finish(Status::Succeeded, {});
  }
  void Fail(std::string error) const {
    if (!IsDone()) Finish(Status::Failed, std::move(error));
  }
  void WhenCancelled(std::function<void()> action) const { _state->onCancel = std::move(action); }

  Until operator co_await() const {
    return Until([state = _state] { return state->status != Status::Running; });
  }

 private:
  enum class Status { Running, Succeeded, Failed, Cancelled };
  struct State {
    Status status = Status::Running;
    std::optional<T> value;
    std::string error;
    std::function<void()> onCancel;
  };

  void Finish(Status status, std::string error) const {
    _state->status = status;
    _state->error = std::move(error);
    _state->onCancel = nullptr;
  }

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Velmora
