#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace Velmora {

class Tracked;

// Names a Tracked without keeping it alive: a slot, and the generation of the slot's occupant. Zero names nothing.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;

  friend bool operator==(Handle, Handle) = default;
};

namespace Detail {

struct Slot {
  Tracked* target;
  uint32_t generation;
};
extern Slot* slots;

// True while a template is being copied; see CopyScope.
extern constinit thread_local bool copying;
Handle HandleOfCopy(Handle original);
[[noreturn]] void ThrowEmptyRef();

inline Tracked* Resolve(Handle handle) {
  const Slot& slot = slots[handle.index];
  return slot.generation == handle.generation ? slot.target : nullptr;
}

}  // namespace Detail

// Base of whatever can be held by Ref or own a subscription or a routine: objects, components and plain controllers.
// Main thread only.
class Tracked {
 public:
  Tracked();
  // A copy is something else, with a handle of its own.
  Tracked(const Tracked& original);
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  Handle GetHandle() const { return _handle; }

 protected:
  // Empties every Ref to this ahead of its destructor.
  void Untrack();

 private:
  Handle _handle;
};

// Thrown when an empty Ref is used.
struct EmptyRefError : std::logic_error {
  using std::logic_error::logic_error;
};

// A reference that reads as empty once its target is destroyed. T may be incomplete until the Ref is used.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _handle(target ? target->GetHandle() : Handle{}) {}
  template <class U>
  requires std::derived_from<U, T> Ref(U& target) : _handle(target.GetHandle()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : _handle(other.GetHandle()) {}
  Ref(const Ref& other) noexcept : _handle(Detail::copying ? Detail::HandleOfCopy(other._handle) : other._handle) {}
  Ref& operator=(const Ref&) = default;

  // Null when empty.
  T* Get() const { return static_cast<T*>(Detail::Resolve(_handle)); }
  T* operator->() const {
    T* target = Get();
    if (!target) Detail::ThrowEmptyRef();
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Detail::Resolve(_handle) != nullptr; }

  // Empty when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }
  Handle GetHandle() const { return _handle; }

  // All empty Refs are equal.
  friend bool operator==(const Ref& a, const Ref& b) {
    return Detail::Resolve(a._handle) == Detail::Resolve(b._handle);
  }

 private:
  Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

// A member that belongs to one instance only: a copy of its holder starts with a new, default T. For a component's
// run-time state, which a copy of its template must not inherit: `Fresh<std::unique_ptr<Body>> _body;`.
template <class T>
struct Fresh {
  T value{};

  Fresh() = default;
  Fresh(const Fresh&) {}
  Fresh& operator=(const Fresh&) = delete;
  T& operator*() { return value; }
  const T& operator*() const { return value; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};

// While one exists, copying a Ref to anything given to Reserve yields a Ref to that thing's copy, made or not yet.
class CopyScope {
 public:
  CopyScope();
  CopyScope(const CopyScope&) = delete;
  ~CopyScope();

  void Reserve(const Tracked& original);
};

}  // namespace Velmora
