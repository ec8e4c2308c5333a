#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Velmora {

// Marks the driver's eye in a vehicle.
class Korvel_HoodCamera : public Component {
 public:
  // The view is now from here, or no longer; the car thins its window tint for it.
  Event<bool> OnActiveChanged;

  bool IsActive() const { return _isActive; }
  void SetActive(bool active) {
    if (std::exchange(_isActive, active) != active) OnActiveChanged(active);
  }

 private:
  bool _isActive = false;
};

}  // namespace Velmora
