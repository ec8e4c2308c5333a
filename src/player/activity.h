#pragma once

#include "engine/core/event.h"

namespace Velmora {

// What the local player is busy with beyond walking and driving about. Free and Interior say where the player is; the
// others are screens that take the view from the game while they are open, and stand over the place.
enum class Activity { Free, Interior, Phone, TuningGarage, Pier };

// The one record of the local player's activity. The controls, the guards of the messages and the reports read it;
// whatever must follow it hears OnChanged.
class PlayerActivity {
 public:
  bool Is(Activity activity) const { return activity == _screen || activity == _place; }
  bool IsInInterior() const { return _place == Activity::Interior; }
  // No screen holds the view: the camera, walking and most shortcuts answer.
  bool IsViewFree() const { return _screen == Activity::Free; }

  // A screen that takes the view; it replaces one that is open.
  void Open(Activity screen) { Set(_place, screen); }
  // Only the screen that is open.
  void Close(Activity screen) {
    if (_screen == screen) Set(_place, Activity::Free);
  }
  void SetInInterior(bool inside) { Set(inside ? Activity::Interior : Activity::Free, _screen); }

  Event<> OnChanged;

 private:
  void Set(Activity place, Activity screen) {
    if (place == _place && screen == _screen) return;
    _place = place;
    _screen = screen;
    OnChanged();
  }

  Activity _place = Activity::Free;
  Activity _screen = Activity::Free;
};

}  // namespace Velmora
