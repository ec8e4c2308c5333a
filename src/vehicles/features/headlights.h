/*
 * Keeps the open or closed state of a pair of pop-up lights and the tween that moves them.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/tween.h"

namespace Velmora {

// Pop-up headlights.
class Headlights : public Component {
 public:
  void Open() { Set(true); }
  void Close() { Set(false); }
  void Set(bool open);
  bool IsOpen() const { return _isOpen; }

  Ref<Object> _blinds;
  Ref<Object> _blindsOpenedPoint;
  Ref<Object> _blindsClosedPoint;
  float _duration = 0.2f;  // seconds

 private:
  // Set() ignores a call that matches this, so Close() before the first Open() moves nothing.
  bool _isOpen = false;
  Fresh<Tween> _movement;
};

}  // namespace Velmora
