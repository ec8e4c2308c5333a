#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

#include "engine/core/ref.h"

namespace Velmora {

// Names one subscription of one event; 0 names none.
using Subscription = uint32_t;

namespace Detail {

// The bytes of a pointer to a method, by which a subscription is found again.
struct MethodKey {
  uintptr_t words[2] = {};

  template <class Method>
  static MethodKey Of(Method method) {
    MethodKey key;
    static_assert(sizeof method <= sizeof key.words);
    std::memcpy(key.words, &method, sizeof method);
    return key;
  }
  friend bool operator==(const MethodKey&, const MethodKey&) = default;
};

// The part of Event that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  // A copy has no listeners: a copied template subscribes for itself when it wakes.
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) = delete;
  ~EventBase();

  // Ends every subscription of this owner.
  void Unsubscribe(const Tracked* owner);
  void Unsubscribe(Subscription subscription);
  // Ends the owner's latest subscription with this method.
  template <class Method>
  void Unsubscribe(const Tracked* owner, Method method) {
    Remove(owner, MethodKey::Of(method));
  }
  void Clear();
  bool HasListeners() const;

 protected:
  Subscription Add(const Tracked* owner, MethodKey key, std::function<void(void*)> call);
  void Dispatch(void* arguments) const;

 private:
  struct Listeners;
  void Remove(const Tracked* owner, MethodKey key);

  Listeners* _listeners = nullptr;  // made by the first subscription; a running dispatch shares it
};

}  // namespace Detail

// A multicast callback. A subscription ends with its owner. Listeners run in the order they subscribed; one that is
// added during a dispatch waits for the next, one that is removed does not run, and one that throws is logged.
//
//   player.OnEnterCar.Subscribe(this, &Dashboard::Show);
//   slider.OnChanged.Subscribe(this, [this](float value) { SetVolume(value); });
template <class... Args>
class Event : public Detail::EventBase {
 public:
  // The listener is a method of the owner or any callable; it takes the event's arguments, or none.
  template <class Owner, class Listener>
  Subscription Subscribe(Owner* owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      return Add(owner, Detail::MethodKey::Of(listener),
                 [owner, listener](void* arguments) { Call(arguments, listener, owner); });
    } else {
      return Add(owner, {}, [listener = std::move(listener)](void* arguments) mutable { Call(arguments, listener); });
    }
  }

  void operator()(Args... args) const {
    Arguments arguments(args...);
    Dispatch(&arguments);
  }

 private:
  using Arguments = std::tuple<Args&...>;

  template <class Listener, class... Bound>
  static void Call([[maybe_unused]] void* arguments, Listener& listener, Bound... bound) {
    if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Listener&, Bound..., Args&...>) {
      std::apply([&](Args&... args) { std::invoke(listener, bound..., args...); }, *static_cast<Arguments*>(arguments));
    } else {
      std::invoke(listener, bound...);
    }
  }
};

}  // namespace Velmora
