#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace Velmora {

class Object;

// A load by address, and then what it brought. Copies share one load. It never completes within the call that starts
// it, and a failure has been logged by the time it shows here.
//
//   const InstanceHandle house = Content::Instantiate("Town/House", {.parent = &street});
//   co_await house;  // never throws
//   if (house.Succeeded()) house.Instance()->SetLocalScale(scale);
class ContentHandle {
 public:
  struct State;

  ContentHandle() = default;
  explicit ContentHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

  // Neither empty nor released.
  bool IsValid() const;
  // True as well for a handle that is not valid.
  bool IsDone() const;
  bool Succeeded() const;
  // 0..1.
  float Progress() const;
  std::string Error() const;
  Until operator co_await() const;

  // Stops the load, or gives back what it brought: an instance is destroyed, a scene unloaded, a catalogue forgotten.
  // Merely dropping the handle leaves an instance or a scene where it is.
  void Release();

 protected:
  std::span<const std::shared_ptr<void>> Assets() const;

  std::shared_ptr<State> _state;
};

template <class T>
class AssetHandle : public ContentHandle {
 public:
  using ContentHandle::ContentHandle;

  // Null unless the load succeeded. An asset stays in memory, shared by all who load it, while anyone holds it.
  std::shared_ptr<T> Value() const { return Assets().empty() ? nullptr : std::static_pointer_cast<T>(Assets()[0]); }

  // For a load by label, in the order of their addresses.
  std::vector<std::shared_ptr<T>> Values() const {
    std::vector<std::shared_ptr<T>> values;
    for (const auto& asset : Assets()) values.push_back(std::static_pointer_cast<T>(asset));
    return values;
  }
};

class InstanceHandle : public ContentHandle {
 public:
  using ContentHandle::ContentHandle;

  // The new object, or a scene's root; empty until it has arrived.
  Ref<Object> Instance() const;
};

}  // namespace Velmora
