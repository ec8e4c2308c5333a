#pragma once

#include <map>

#include "engine/ui/element.h"

namespace Velmora {
struct Pointer;
}

namespace Velmora::ui {

/// Turns a frame's fingers, mouse and keys into the events of the elements under them.
class PointerRouter {
 public:
  void Route();

 private:
  /// A finger or the left button, from its press to its release.
  struct Contact {
    PointerEvent event;
    Ref<Element> pressed;
    Ref<Element> dragged;  ///< What a drag would go to.
    bool dragging = false;
    bool travelled = false;  ///< Too far to be a tap.
  };

  void Begin(const Pointer& pointer);
  void Move(Contact& contact, Vec2 position);
  void End(Contact contact, bool mayClick);
  void RouteMouse();

  std::map<int, Contact> _contacts;
  Ref<Element> _hovered;
  Ref<Element> _rightPressed;
};

}  // namespace Velmora::ui
