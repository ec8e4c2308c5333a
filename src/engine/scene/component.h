#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Velmora {

class Component;
class Object;

// When a component type's per-frame callbacks run among the others: `static constexpr CallOrder kOrder = ...`.
// Types of one order run by name; components of one type in the order they were enabled.
enum class CallOrder { Protocol, Input, Early, Default, Late, Camera, AfterCamera };

namespace Detail {

enum Callback : uint8_t { kFixedStep, kFrame, kAfterFrame, kCallbackCount };

// What the engine knows about one class of component.
struct ComponentType {
  const std::type_info& info;
  CallOrder order;
  bool calls[kCallbackCount];
  bool watchesMoves;
  std::unique_ptr<Component> (*copy)(const Component&);  // null when the class cannot be copied
};

}  // namespace Detail

// A behaviour attached to an Object.
//
// It wakes when its object is first shown in a live scene, not when it is made or copied. Everything that comes alive
// together wakes before any of it is enabled. Instantiate copies it with its copy constructor.
class Component : public Tracked {
 public:
  static constexpr CallOrder kOrder = CallOrder::Default;

  Component() = default;
  Component(const Component& original) : Tracked(original), _enabled(original._enabled) {}
  Component& operator=(const Component&) = delete;

  // Not available in the constructor.
  Object& GetObject() const { return *_object; }

  // The component's own switch.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled on a shown object: between OnEnable and OnDisable.
  bool IsRunning() const { return _running; }
  bool IsAwake() const { return _awake; }

  // Runs the routine to its first wait. It stops when the object is hidden or destroyed, but not when the component
  // is merely disabled. On a hidden object it is refused with an error line.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();
  // Makes the call that many seconds later, even if the object is hidden by then, unless the component is gone.
  RoutineHandle CallAfter(double seconds, std::function<void()> call);
  template <class Self>
  RoutineHandle CallAfter(double seconds, void (Self::*method)()) {
    return CallAfter(seconds, [self = static_cast<Self*>(this), method] { (self->*method)(); });
  }
  void CancelCalls();

  // The callbacks, which only the engine calls. A class pays per frame only for those it overrides.

  // Once, when the object is first shown, whether or not the component is enabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, before the first of the three below.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  // After routines, animation and tweens.
  virtual void OnAfterFrame() {}
  virtual void OnDisable() {}
  // Only for a component that woke. Everything destroyed with it is still there.
  virtual void OnDestroy() {}

  // The next three tell engine components of changes, woken or not. They run in the middle of the change, so they
  // may set a flag or join a list, and no more.

  // The object or an ancestor moved, for the first time since the object's world pose was last read.
  virtual void OnMoved() {}
  // The object gained, lost or reordered a child, a child's own active flag changed, or an ancestor link changed.
  virtual void OnTreeChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class Object;
  friend class Lifecycle;

  Object* _object = nullptr;
  const Detail::ComponentType* _type = nullptr;
  int _callSlots[Detail::kCallbackCount] = {-1, -1, -1};  // places in the lists of per-frame callbacks
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _destroyed = false;
  bool _hasRoutines = false;
};

namespace Detail {

// A callback counts as overridden when naming it through T no longer finds Component's own public one.
#define VELMORA_OVERRIDES(callback) \
  !requires { requires std::same_as<decltype(&T::callback), void (Component::*)()>; }

template <class T>
constexpr auto CopierOf() -> std::unique_ptr<Component> (*)(const Component&) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return [](const Component& original) {
      return std::unique_ptr<Component>(static_cast<Component*>(new T(static_cast<const T&>(original))));
    };
  } else {
    return nullptr;
  }
}

template <class T>
inline constexpr ComponentType kComponentType = {
    typeid(T),
    T::kOrder,
    {VELMORA_OVERRIDES(OnFixedStep), VELMORA_OVERRIDES(OnFrame), VELMORA_OVERRIDES(OnAfterFrame)},
    VELMORA_OVERRIDES(OnMoved),
    CopierOf<T>()};

#undef VELMORA_OVERRIDES

}  // namespace Detail

}  // namespace Velmora
