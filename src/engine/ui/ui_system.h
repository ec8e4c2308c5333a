#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace Velmora {

/// Runs the interface: routes pointers and keys, advances tweens, lays out and draws every canvas. Make it after the
/// services, input and render systems.
class UiSystem : public Tracked {
 public:
  UiSystem();
  UiSystem(const UiSystem&) = delete;
  ~UiSystem() override;

 private:
  struct State;

  void Draw();

  std::unique_ptr<State> _state;
};

}  // namespace Velmora
