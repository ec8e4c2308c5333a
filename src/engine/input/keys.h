#pragma once

#include <cstdint>

namespace Velmora {

// Keys by their place on the keyboard, so W, A, S and D lie under the same fingers in every layout.
// clang-format off
enum class Key : uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Enter, KeypadEnter, Escape, Tab, Backspace, Delete, Minus, Equals,
  Left, Right, Up, Down, Home, End, PageUp, PageDown,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Keypad0,
  Count,
};
// clang-format on

enum class MouseButton : uint8_t { Left, Right, Middle, Count };

// The four face buttons are named by where they sit.
enum class GamepadButton : uint8_t { South, East, West, North, LeftShoulder, RightShoulder, Back, Start, Count };

// Sticks run from -1 to 1, right and up positive; triggers from 0 to 1.
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// What a control means rather than which one it is.
enum class InputAxis : uint8_t {
  Horizontal,        // -1..1: A and D or the side arrows, eased; or the left stick
  Vertical,          // -1..1: S and W or the down and up arrows, eased; or the left stick
  MouseX,            // this frame's motion in tens of pixels, right positive
  MouseY,            // the same, up positive
  MouseScrollWheel,  // 0.1 per notch, away from the user positive
};

}  // namespace Velmora
