/*
 * Answers questions about the controls from the single InputState; all it keeps itself is the
 * count of keyboard claims. Post merely queues an event, and the stored state changes when
 * InputState::BeginFrame applies the queue. Key queries pass through IsReported and so depend on
 * the claims, while strokes, mouse, pointers and gamepad are given unfiltered.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"

namespace Velmora {
namespace {

constexpr float kMouseAxisPerPixel = 0.1f;
constexpr float kWheelAxisPerNotch = 0.1f;

// A count rather than a flag, because claims may overlap: if a second begins before the first
// ends, the keyboard stays claimed throughout.
int keyboardClaims = 0;

InputState& State() { return InputState::Get(); }
float Stronger(float a, float b) { return std::abs(a) >= std::abs(b) ? a : b; }

}  // namespace

void Input::Post(InputEvent event) { State().waiting.push_back(std::move(event)); }

// A claim made while a key is held turns Held false at once, without WentUp reporting a release.
bool Input::Held(Key key) { return State().IsReported(key) && State().keys.Held(key); }
bool Input::WentDown(Key key) { return State().IsReported(key) && State().keys.WentDown(key); }
bool Input::WentUp(Key key) { return State().IsReported(key) && State().keys.WentUp(key); }
// The span views a list that the next BeginFrame clears and refills, so it must not be kept beyond
// the frame.
std::span<const Stroke> Input::Strokes() { return State().strokes; }
bool Input::IsKeyboardClaimed() { return keyboardClaims > 0; }

bool Input::Held(MouseButton button) { return State().mouseButtons.Held(button); }
bool Input::WentDown(MouseButton button) { return State().mouseButtons.WentDown(button); }
bool Input::WentUp(MouseButton button) { return State().mouseButtons.WentUp(button); }
Vec2 Input::MousePosition() { return State().mousePosition; }
Vec2 Input::MouseDelta() { return State().mouseDelta; }
float Input::Wheel() { return State().wheel; }

std::span<const Pointer> Input::Pointers() { return State().pointers; }
std::span<const Pointer> Input::Touches() { return State().touches; }
Vec3 Input::Acceleration() { return State().acceleration; }

bool Input::Held(GamepadButton button) { return State().gamepadButtons.Held(button); }
bool Input::WentDown(GamepadButton button) { return State().gamepadButtons.WentDown(button); }
float Input::Axis(GamepadAxis axis) { return State().gamepadAxes[static_cast<size_t>(axis)]; }

float Input::Axis(InputAxis axis) {
  switch (axis) {
    case InputAxis::Horizontal: return Stronger(State().keyAxes.x, Axis(GamepadAxis::LeftX));
    case InputAxis::Vertical: return Stronger(State().keyAxes.y, Axis(GamepadAxis::LeftY));
    // Mouse axes are distances, not deflections: 30 pixels in a frame give 3, with no limit at 1
    // and no scaling by frame time.
    case InputAxis::MouseX: return MouseDelta().x * kMouseAxisPerPixel;
    case InputAxis::MouseY: return MouseDelta().y * kMouseAxisPerPixel;
    case InputAxis::MouseScrollWheel: return Wheel() * kWheelAxisPerNotch;
  }
  return 0;
}

KeyboardClaim::KeyboardClaim() { ++keyboardClaims; }
KeyboardClaim::~KeyboardClaim() { --keyboardClaims; }

}  // namespace Velmora
