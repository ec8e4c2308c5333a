#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/input/keys.h"

// What the window, or a test in its place, hands to Input::Post. Positions are screen pixels from the bottom left.
namespace Velmora {

// A key that is reported down while already down is an auto-repeat.
struct KeyEvent {
  Key key = Key::None;
  bool down = true;
};

struct TextEvent {
  std::string text;  // UTF-8
};

struct MouseMoveEvent {
  Vec2 position{};
};

struct MouseButtonEvent {
  MouseButton button = MouseButton::Left;
  bool down = true;
};

struct WheelEvent {
  float notches = 0;
};

struct FingerEvent {
  enum class Kind { Down, Move, Up };
  int id = 0;  // 0 or more, the same from Down to Up
  Kind kind = Kind::Down;
  Vec2 position{};
};

struct TiltEvent {
  Vec3 acceleration{};  // g; x toward the right edge of the screen
};

struct GamepadButtonEvent {
  GamepadButton button = GamepadButton::South;
  bool down = true;
};

struct GamepadAxisEvent {
  GamepadAxis axis = GamepadAxis::LeftX;
  float value = 0;
};

// The window lost the focus and will not hear of releases, so everything held is let go.
struct ReleaseAllEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, FingerEvent,
                                TiltEvent, GamepadButtonEvent, GamepadAxisEvent, ReleaseAllEvent>;

}  // namespace Velmora
