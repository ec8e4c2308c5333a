#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/keys.h"

namespace Velmora::ui {

/// What a finger or the mouse did. Positions are screen pixels from the bottom left.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last drag event.
  Vec2 pressPosition{0};
  MouseButton button = MouseButton::Left;  ///< The right button only ever clicks.
  int tapCount = 1;
  float wheel = 0;  ///< Notches, away from the user positive.
};

enum class PointerAction : uint8_t { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Wheel };

/// A gesture goes to the nearest element that takes it, from the one that was hit up through its ancestors.
enum class Gesture : uint8_t { Press, Drag, Wheel };

/// Whether a pointer can hit an element.
enum class PointerMode : uint8_t {
  Auto,    ///< When it is a control or has listeners.
  Block,   ///< Always: nothing behind it is hit.
  Ignore,  ///< Never, nor anything in it.
};

/// What any element can be listened to for. Every `OnDown` is followed by an `OnUp`, wherever the pointer has gone.
struct PointerEvents {
  Event<const PointerEvent&> OnEnter;
  Event<const PointerEvent&> OnExit;
  Event<const PointerEvent&> OnDown;
  Event<const PointerEvent&> OnUp;
  Event<const PointerEvent&> OnClick;  ///< Released over the element without having dragged anything.
  Event<const PointerEvent&> OnBeginDrag;
  Event<const PointerEvent&> OnDrag;
  Event<const PointerEvent&> OnEndDrag;
  Event<const PointerEvent&> OnWheel;
};

}  // namespace Velmora::ui
