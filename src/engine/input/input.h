#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"

namespace Velmora {

enum class PointerPhase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };

// One contact with the screen: a finger, or the mouse while its left button is down. It is listed for at least one
// frame as Began and for exactly one as Ended or Cancelled, however short it was.
struct Pointer {
  static constexpr int kMouseId = -1;

  int id = 0;
  Vec2 position{};  // screen pixels from the bottom left
  Vec2 delta{};     // pixels since the last frame
  PointerPhase phase = PointerPhase::Began;
  int tapCount = 1;  // 2 for the second press of a double tap, and so on

  bool IsDown() const { return phase != PointerPhase::Ended && phase != PointerPhase::Cancelled; }
};

// One step of typing: either `text` was entered, or `key` went down or repeated.
struct Stroke {
  std::string text;  // UTF-8
  Key key = Key::None;
  bool shift = false;
  bool control = false;
};

// The state of the player's controls. It changes only at the start of a frame.
class Input {
 public:
  // The one way in, for the window and for tests. The event takes effect at the start of a later frame, in order.
  static void Post(InputEvent event);

  static bool Held(Key key);
  static bool WentDown(Key key);
  static bool WentUp(Key key);
  // This frame's typing, in order.
  static std::span<const Stroke> Strokes();
  static bool IsKeyboardClaimed();

  static bool Held(MouseButton button);
  static bool WentDown(MouseButton button);
  static bool WentUp(MouseButton button);
  static Vec2 MousePosition();  // screen pixels from the bottom left
  static Vec2 MouseDelta();     // pixels since the last frame
  static float Wheel();         // notches this frame, away from the user positive

  // Every contact, oldest first.
  static std::span<const Pointer> Pointers();
  // The fingers among them. On a touch device kind the mouse counts as one.
  static std::span<const Pointer> Touches();
  static Vec3 Acceleration();  // g; x toward the right edge of the screen

  static bool Held(GamepadButton button);
  static bool WentDown(GamepadButton button);
  static float Axis(GamepadAxis axis);

  static float Axis(InputAxis axis);
};

// Held by a text field while it is being typed into. Meanwhile text is delivered (a phone shows its on-screen
// keyboard), and every key but Enter and Escape reads as up, so that typing neither walks nor fires shortcuts.
class KeyboardClaim {
 public:
  KeyboardClaim();
  ~KeyboardClaim();
  KeyboardClaim(const KeyboardClaim&) = delete;
  KeyboardClaim& operator=(const KeyboardClaim&) = delete;
};

}  // namespace Velmora
