/*
 * Turns queued events into the state of one frame. BeginFrame clears what lasted only for the
 * previous frame, applies waiting events in order through the Apply overloads, then derives
 * touches and key axes from the result. An Apply that returns false has changed nothing: its
 * contact already began or ended this frame, so that event and all behind it wait for a later one.
 */
#include "engine/input/input_state.h"

#include <utility>

#include "engine/core/time.h"

namespace Velmora {
namespace {

constexpr double kMultiTapSeconds = 0.35;
constexpr float kMultiTapPixels = 40;
// Full deflection per second.
constexpr float kKeyAxisRate = 5;

bool HasEdge(const Pointer& pointer) { return pointer.phase == PointerPhase::Began || !pointer.IsDown(); }

}  // namespace

InputState& InputState::Get() {
  static InputState state;
  return state;
}

void InputState::BeginFrame(float deltaTime) {
  keys.BeginFrame();
  mouseButtons.BeginFrame();
  gamepadButtons.BeginFrame();
  strokes.clear();
  mouseDelta = {};
  wheel = 0;
  // Contacts that ended were listed for their one frame and go now, before the loop below would
  // turn them back into Stationary ones.
  std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.IsDown(); });
  for (Pointer& pointer : pointers) {
    pointer.phase = PointerPhase::Stationary;
    pointer.delta = {};
  }

  // An event leaves the queue only once it is applied. If Down and Up arrive together, this frame
  // shows Began and the next shows Ended; a key event posted after the Up waits too, which keeps
  // the order.
  while (!waiting.empty() && std::visit([this](const auto& event) { return Apply(event); }, waiting.front())) {
    waiting.pop_front();
  }

  touches.clear();
  for (const Pointer& pointer : pointers) {
    if (mouseIsFinger || pointer.id != Pointer::kMouseId) touches.push_back(pointer);
  }
  keyAxes.x = EaseKeyAxis(keyAxes.x, {Key::A, Key::Left}, {Key::D, Key::Right}, deltaTime);
  keyAxes.y = EaseKeyAxis(keyAxes.y, {Key::S, Key::Down}, {Key::W, Key::Up}, deltaTime);
}

bool InputState::IsReported(Key key) const {
  // Keys are still tracked during a claim and merely hidden, so one that is held when the claim
  // ends reads as held again.
  return !Input::IsKeyboardClaimed() || key == Key::Enter || key == Key::KeypadEnter || key == Key::Escape;
}

bool InputState::Apply(const KeyEvent& event) {
  if (event.key == Key::None) return true;
  // Numbers each press so that EaseKeyAxis can tell which came last. Auto-repeats keep the old
  // number, or a held key would seem newly pressed.
  if (event.down && !keys.Held(event.key)) _pressedAt[static_cast<size_t>(event.key)] = ++_presses;
  keys.Set(event.key, event.down);
  if (event.down) {
    strokes.push_back({.key = event.key,
                       .shift = keys.Held(Key::LeftShift) || keys.Held(Key::RightShift),
                       .control = keys.Held(Key::LeftControl) || keys.Held(Key::RightControl)});
  }
  return true;
}

bool InputState::Apply(const TextEvent& event) {
  strokes.push_back({.text = event.text});
  return true;
}

bool InputState::Apply(const MouseMoveEvent& event) {
  // Comes first because a refused event is applied again later; changing mouseDelta before the
  // refusal would count the movement twice.
  if (!MovePointer(Pointer::kMouseId, FingerEvent::Kind::Move, event.position)) return false;
  // The first position has no earlier one to measure from, so it adds no delta.
  if (std::exchange(_isMousePlaced, true)) mouseDelta += event.position - mousePosition;
  mousePosition = event.position;
  return true;
}

bool InputState::Apply(const MouseButtonEvent& event) {
  const auto kind = event.down ? FingerEvent::Kind::Down : FingerEvent::Kind::Up;
  if (event.button == MouseButton::Left && !MovePointer(Pointer::kMouseId, kind, mousePosition)) return false;
  mouseButtons.Set(event.button, event.down);
  return true;
}

bool InputState::Apply(const WheelEvent& event) {
  wheel += event.notches;
  return true;
}

bool InputState::Apply(const FingerEvent& event) { return MovePointer(event.id, event.kind, event.position); }

bool InputState::Apply(const TiltEvent& event) {
  acceleration = event.acceleration;
  return true;
}

bool InputState::Apply(const GamepadButtonEvent& event) {
  gamepadButtons.Set(event.button, event.down);
  return true;
}

bool InputState::Apply(const GamepadAxisEvent& event) {
  gamepadAxes[static_cast<size_t>(event.axis)] = event.value;
  return true;
}

bool InputState::Apply(const ReleaseAllEvent&) {
  // Cancelling a contact in the frame it began would hide its Began, and one that just ended would
  // change from Ended to Cancelled. The whole release waits instead.
  if (std::ranges::any_of(pointers, HasEdge)) return false;
  for (Pointer& pointer : pointers) pointer.phase = PointerPhase::Cancelled;
  keys.ReleaseAll();
  mouseButtons.ReleaseAll();
  gamepadButtons.ReleaseAll();
  gamepadAxes = {};
  return true;
}

bool InputState::MovePointer(int id, FingerEvent::Kind kind, Vec2 position) {
  const auto pointer = std::ranges::find(pointers, id, &Pointer::id);
  if (pointer == pointers.end()) {
    // A Move or Up for an unknown contact is used up without effect. Mouse movement with the left
    // button up comes this way, as does the late Up of a finger whose cancelled contact is gone.
    if (kind == FingerEvent::Kind::Down)
      pointers.push_back({.id = id, .position = position, .tapCount = CountTap(position)});
    return true;
  }
  if (HasEdge(*pointer)) return false;
  // Several moves in a frame add up: from 10 to 14 to 19 gives a delta of 9. An Up may follow them
  // in the same frame, since Moved is not an edge.
  pointer->delta += position - pointer->position;
  pointer->position = position;
  pointer->phase = kind == FingerEvent::Kind::Up ? PointerPhase::Ended : PointerPhase::Moved;
  return true;
}

int InputState::CountTap(Vec2 position) {
  // Compares with the previous press, not the first of the series: presses on one spot at 0, 0.3
  // and 0.6 seconds count 1, 2 and 3, and another at 1.0 starts again at 1.
  const bool continues =
      Time::Real() - _lastTap.time < kMultiTapSeconds && glm::distance(position, _lastTap.position) < kMultiTapPixels;
  _lastTap = {position, Time::Real(), continues ? _lastTap.count + 1 : 1};
  return _lastTap.count;
}

float InputState::EaseKeyAxis(float value, std::array<Key, 2> negative, std::array<Key, 2> positive,
                              float deltaTime) const {
  // With both ways held, the one pressed last counts: a driver rolling from S onto W means forward.
  const auto pressedAt = [this](std::array<Key, 2> pair) {
    // Press numbers start at 1, so 0 means that neither key of the pair is held or reported.
    uint64_t latest = 0;
    for (const Key key : pair) {
      if (IsReported(key) && keys.Held(key)) latest = std::max(latest, _pressedAt[static_cast<size_t>(key)]);
    }
    return latest;
  };
  const uint64_t forward = pressedAt(positive), back = pressedAt(negative);
  // If S was press 4 and W press 5, both held give 1; letting go of W makes its side 0, so S
  // counts again and the target is -1. With neither side held it is 0.
  const float target = forward > back ? 1.0f : back > forward ? -1.0f : 0.0f;
  // A reversal starts from the centre instead of first easing back to it.
  return MoveTowards(target * value < 0 ? 0 : value, target, kKeyAxisRate * deltaTime);
}

}  // namespace Velmora
