#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <vector>

#include "engine/input/input.h"

namespace Velmora {

// A set of buttons, with the edges they went through in this frame.
template <class Button>
class ButtonStates {
 public:
  void BeginFrame() {
    _wentDown.reset();
    _wentUp.reset();
  }
  void Set(Button button, bool down) {
    if (Held(button) == down) return;
    _held[Index(button)] = down;
    (down ? _wentDown : _wentUp).set(Index(button));
  }
  void ReleaseAll() {
    _wentUp |= _held;
    _held.reset();
  }

  bool Held(Button button) const { return _held[Index(button)]; }
  bool WentDown(Button button) const { return _wentDown[Index(button)]; }
  bool WentUp(Button button) const { return _wentUp[Index(button)]; }

 private:
  static size_t Index(Button button) { return static_cast<size_t>(button); }

  using Bits = std::bitset<static_cast<size_t>(Button::Count)>;
  Bits _held, _wentDown, _wentUp;
};

// Turns posted events into the frame's state that Input reports.
class InputState {
 public:
  static InputState& Get();

  // Applies the waiting events, up to one that would hide an edge of a pointer; that one waits for the next frame.
  void BeginFrame(float deltaTime);
  // False for a key that typing keeps to itself.
  bool IsReported(Key key) const;

  std::deque<InputEvent> waiting;
  bool mouseIsFinger = false;

  ButtonStates<Key> keys;
  std::vector<Stroke> strokes;
  ButtonStates<MouseButton> mouseButtons;
  Vec2 mousePosition;
  Vec2 mouseDelta;
  float wheel = 0;
  std::vector<Pointer> pointers;
  std::vector<Pointer> touches;
  Vec3 acceleration;
  ButtonStates<GamepadButton> gamepadButtons;
  std::array<float, static_cast<size_t>(GamepadAxis::Count)> gamepadAxes{};
  Vec2 keyAxes;  // x sideways, y forward; each eased within -1..1

 private:
  // Each returns false to leave its event waiting.
  bool Apply(const KeyEvent& event);
  bool Apply(const TextEvent& event);
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const MouseButtonEvent& event);
  bool Apply(const WheelEvent& event);
  bool Apply(const FingerEvent& event);
  bool Apply(const TiltEvent& event);
  bool Apply(const GamepadButtonEvent& event);
  bool Apply(const GamepadAxisEvent& event);
  bool Apply(const ReleaseAllEvent& event);

  bool MovePointer(int id, FingerEvent::Kind kind, Vec2 position);
  int CountTap(Vec2 position);
  float EaseKeyAxis(float value, std::array<Key, 2> negative, std::array<Key, 2> positive, float deltaTime) const;

  // For each key, when it last went down, counted in key presses; 0 for never.
  std::array<uint64_t, static_cast<size_t>(Key::Count)> _pressedAt{};
  uint64_t _presses = 0;
  bool _isMousePlaced = false;
  struct {
    Vec2 position;
    double time = 0;  // real seconds
    int count = 0;
  } _lastTap;
};

}  // namespace Velmora
